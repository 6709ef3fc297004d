// The resource manager's entry records: one per declared name, holding the
// declaration's fields and, once loaded, the object or platform handle.
#pragma once

#include <cstdint>

#include "engine/core/druxBasic.h"
#include "engine/platform/DrawRecords.h"

class druxSprite;
class druxAnimation;
class druxAnimZOT;
class druxBitmapFont;

enum : int {
    RESKIND_TEXTURE = 1,
    RESKIND_SPRITE = 2,
    RESKIND_ANIMATION = 3,
    RESKIND_ZOT = 4,
    RESKIND_FONT = 5,
    RESKIND_SOUND = 8,
    RESKIND_MUSIC = 9,
    RESKIND_TEXT = 10,
};

struct RES_ITEM : druxBasic {
    explicit RES_ITEM(int kind_) : kind(kind_) {}
    RES_ITEM(const RES_ITEM&) = delete;
    RES_ITEM& operator=(const RES_ITEM&) = delete;
    // Releases nothing itself: each kind's destructor releases its data.
    ~RES_ITEM() override = default;
    // Releases the loaded object and marks the entry not loaded.
    virtual void ReleaseData() {}

    bool Loaded() const { return data != 0; }

    // The loaded object or handle (pointer-sized: objects, texture handles
    // and sound or music handles all fit); 0 = not loaded.
    uintptr_t data = 0;
    int kind;
    int group = 0;
    int32_t hash = 0;
    char name[32] = {};
    // Taken by PreloadNext since the last release, loaded or not: a load
    // that failed is not retried by the loading screen.
    bool tried = false;
};

struct RES_TEXTURE final : RES_ITEM {
    RES_TEXTURE() : RES_ITEM(RESKIND_TEXTURE) {}
    ~RES_TEXTURE() override { RES_TEXTURE::ReleaseData(); }
    void ReleaseData() override;
    TextureHandle Texture() const { return reinterpret_cast<TextureHandle>(data); }

    bool mipmap = false;
    char fileName[35] = {};
};

// Fields shared by SPRITE and ANIMATION entries.
struct SpriteFields {
    float x = 0, y = 0, w = 0, h = 0;
    float hotX = 0, hotY = 0;
    int blend = DRUX_BLENDBIT_ALPHABLEND;
    uint32_t colour = 0xFFFFFFFFu;
    float z = 0;
    bool flipX = false, flipY = false;
};

struct RES_SPRITE final : RES_ITEM {
    RES_SPRITE() : RES_ITEM(RESKIND_SPRITE) {}
    ~RES_SPRITE() override { RES_SPRITE::ReleaseData(); }
    void ReleaseData() override;
    druxSprite* Sprite() const { return reinterpret_cast<druxSprite*>(data); }

    SpriteFields f;
    char texture[34] = {};
};

struct RES_ANIMATION final : RES_ITEM {
    RES_ANIMATION() : RES_ITEM(RESKIND_ANIMATION) {}
    ~RES_ANIMATION() override { RES_ANIMATION::ReleaseData(); }
    void ReleaseData() override;
    druxAnimation* Animation() const { return reinterpret_cast<druxAnimation*>(data); }

    SpriteFields f;
    int frames = 1;
    float fps = 0;
    int mode = 0;
    char texture[32] = {};
};

struct RES_ZOT final : RES_ITEM {
    RES_ZOT() : RES_ITEM(RESKIND_ZOT) {}
    ~RES_ZOT() override { RES_ZOT::ReleaseData(); }
    void ReleaseData() override;
    druxAnimZOT* Zot() const { return reinterpret_cast<druxAnimZOT*>(data); }

    char fileName[64] = {};
};

struct RES_FONT final : RES_ITEM {
    RES_FONT() : RES_ITEM(RESKIND_FONT) {}
    ~RES_FONT() override { RES_FONT::ReleaseData(); }
    void ReleaseData() override;
    druxBitmapFont* Font() const { return reinterpret_cast<druxBitmapFont*>(data); }

    int blend = DRUX_BLENDBIT_ALPHABLEND;
    uint32_t colour = 0xFFFFFFFFu;
    float z = 0;
    float scale = 1.0f;
    float rotation = 0;
    float tracking = 0;
    char fileName[32] = {};
};

struct RES_SOUND final : RES_ITEM {
    RES_SOUND() : RES_ITEM(RESKIND_SOUND) {}
    ~RES_SOUND() override { RES_SOUND::ReleaseData(); }
    void ReleaseData() override;
    int Handle() const { return static_cast<int>(data); }

    char fileName[32] = {};
};

struct RES_MUSIC final : RES_ITEM {
    RES_MUSIC() : RES_ITEM(RESKIND_MUSIC) {}
    ~RES_MUSIC() override { RES_MUSIC::ReleaseData(); }
    void ReleaseData() override;
    int Handle() const { return static_cast<int>(data); }

    char fileName[32] = {};
};

// Loaded from the start: its data is the 1,024-byte text buffer.
struct RES_TEXT final : RES_ITEM {
    static constexpr int kSize = 1024;
    RES_TEXT() : RES_ITEM(RESKIND_TEXT) {}
    ~RES_TEXT() override { RES_TEXT::ReleaseData(); }
    void ReleaseData() override;
    const char* Text() const { return reinterpret_cast<const char*>(data); }
    // Takes value (cut to the buffer) and turns each backslash-n pair into a
    // space and a line feed.
    void SetText(const char* value);
};
