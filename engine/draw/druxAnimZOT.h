// A frame animation described by a ZOT text file: each frame names one of
// a numbered series of pictures ("<base><i>.png"), its pixel rectangle
// there and its offset from the animation's origin. Plays exactly like
// druxAnimation.
#pragma once

#include <cstdint>

#include "engine/core/druxArray.h"
#include "engine/draw/FramePlayback.h"
#include "engine/draw/druxSprite.h"

struct ZotFrameRecord {
    int32_t picture = 0;
    float offsetX = 0, offsetY = 0, x = 0, y = 0, w = 0, h = 0;
};

class druxAnimZOT : public druxSprite {
public:
    // A missing file, or one without frames, gives an animation with no
    // frames, on which ShowFrame does nothing.
    explicit druxAnimZOT(const char* fileName);
    druxAnimZOT(const druxAnimZOT&) = delete;  // owns its pictures
    druxAnimZOT& operator=(const druxAnimZOT&) = delete;
    ~druxAnimZOT() override;

    void ShowFrame(int n);
    void ApplyMode(int mode);
    void StartPlaying();
    void Advance(float dt);

    FramePlayback play;  // frameCount may be 0 here
    druxArray<ZotFrameRecord> frames;  // one per RECT line
    druxArray<TextureHandle> pictures;  // owned
    float originX = 0, originY = 0;

    static constexpr int kBaseNameSize = 64;
    char pictureBase[kBaseNameSize] = {};

private:
    void Parse(char* text, int length);
    void LoadPictures();
};
