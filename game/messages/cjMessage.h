// Falling-letter texts: the praise of a long chain, "Level Complete", why a
// level was lost. Show lays a text out as letters that appear one after
// another; the owner updates and draws every frame and may wait until the
// active flag falls. Up to 1,023 letters live at once (slot 0 is never
// used); a letter without a free slot is dropped.
#pragma once

#include <memory>

#include "engine/core/druxBasic.h"
#include "engine/draw/ParticleEffectFile.h"
#include "engine/platform/DrawRecords.h"
#include "game/FixedSlots.h"
#include "game/messages/cjMessageObj.h"

class druxAnimation;
class druxBitmapFont;

class cjMessage : public druxBasic {
public:
    static constexpr int kSlots = 1024;

    cjMessage();
    ~cjMessage() override;
    cjMessage(const cjMessage&) = delete;
    cjMessage& operator=(const cjMessage&) = delete;

    // Centred on x by the widest line; the first line stands on y. Leaves
    // the font's scale and line spacing set (a shared font is set before
    // every use anyway). Each letter that is not a blank waits delay step
    // longer than the one before.
    void Show(druxBitmapFont* font, float x, float y, float firstDelay, float fadeRate, float delayStep, float scale,
              float lineSpacing, const char* text);
    // Takes ownership, also of an object it has no room for.
    void Add(cjMessageObj* object);
    void DrawAll() { objects_.DrawAll(); }
    void UpdateAll(float dt) { active = objects_.UpdateAll(dt); }

    int LiveCount() const { return objects_.LiveCount(); }
    // Slot 1-1023; null when empty.
    const cjMessageObj* At(int slot) const { return objects_.At(slot); }

    // Some letter is still on its way.
    bool active = false;

private:
    FixedSlots<cjMessageObj, kSlots> objects_;
    TextureHandle bubbleTexture_{};
    std::unique_ptr<druxAnimation> bubble_;
    // "bubbles2.qliv", read once: a long text makes many letters at once.
    ParticleEffectSettings bubbleSettings_;
};
