/*
 * Animates a pearl by changing grow, fade and lift in each update; Draw turns them into size, glow
 * alpha and height. SetState sets the starting values of an arrival or a vanish, and both run on
 * until FadeGlow ends them in STILL. Update also tests the mouse, and its hovered flag makes Draw
 * add a bright glow and the tooltip.
 */
#include "aquarium/PearlObj.h"

#include <cmath>

#include "aquarium/DepthToScreen.h"
#include "engine/core/DebugKeys.h"
#include "engine/core/FormatText.h"
#include "engine/core/TruncateToInt.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/cMap.h"

namespace {

constexpr float kFrameSize = 64.0f;
constexpr float kHotX = 32.0f, kHotY = 39.0f;
constexpr int kGlowFrames = 12;
constexpr float kGlowFps = 30.0f;
constexpr int kPearlFrames = 4;
// The mouse is over a pearl within this many pixels, times its scale.
constexpr float kHoverReach = 15.0f;
constexpr float kHopStart = -1.6f;  // the hop's first lift speed
constexpr int kKeyB = 66, kKeyV = 86;

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kClear = 0x00FFFFFFu;
constexpr uint32_t kShadowTint = 0x5FFFFFFFu;

std::unique_ptr<druxAnimation> MakeAnimation(TextureHandle texture, int frames, float fps) {
    auto a = std::make_unique<druxAnimation>(texture, frames, fps, 0.0f, 0.0f, kFrameSize, kFrameSize);
    a->hotX = kHotX;
    a->hotY = kHotY;
    return a;
}

// fade 0 gives alpha 255 and 0.5 gives 127. fade must not exceed 1, or the alpha turns negative;
// FadeGlow checks that first.
uint32_t FadedTint(float fade) {
    const int alpha = TruncateToInt(255.0 - 255.0 * double(fade));
    return uint32_t(alpha) << 24 | 0x00FFFFFFu;
}

}  // namespace

PearlObj::PearlObj(float x_, float height, float depth, int levelIndex_, float scale_, int statusFrame_, cMap* map_)
    : AquaObj(AQUA_KIND_PEARL), pearlTexture(gResMgr ? gResMgr->TextureByName("pearls") : TextureHandle{}),
      glowTexture(gResMgr ? gResMgr->TextureByName("pearls_sel") : TextureHandle{}), x(x_), z(depth),
      levelIndex(levelIndex_), statusFrame(statusFrame_), map(map_),
      shadow(gResMgr ? gResMgr->SpriteByName("fish_shadow") : nullptr) {
    float depthScale = 1.0f;
    y = DepthToScreen(height, depth, &depthScale);
    scale = depthScale * scale_;
    glow = MakeAnimation(glowTexture, kGlowFrames, kGlowFps);
    glow->StartPlaying();
    // At 0 fps and never advanced by Update, this animation only serves to pick the status frame.
    pearl = MakeAnimation(pearlTexture, kPearlFrames, 0.0f);
    pearl->ShowFrame(statusFrame);
    // Comes last because SetState tints the glow, which must exist by then.
    SetState(PEARL_STATE_APPEAR);
}

PearlObj::~PearlObj() = default;

void PearlObj::SetState(int newState) {
    state = newState;
    if (state == PEARL_STATE_APPEAR) {
        lift = grow = fade = 0.0f;
        liftSpeed = kHopStart;
        glow->SetTint(kClear);
    } else if (state == PEARL_STATE_VANISH) {
        // grow is left alone, so the pearl shrinks from whatever size it has.
        lift = fade = liftSpeed = 0.0f;
        glow->SetTint(kWhite);
    }
}

// Fades over half a second. Past 1 the tint no longer matters: in STILL, Draw shows the glow only
// on hover, with a white tint of its own.
void PearlObj::FadeGlow(float dt) {
    fade += 2.0f * dt;
    if (fade > 1.0f)
        state = PEARL_STATE_STILL;
    else
        glow->SetTint(FadedTint(fade));
}

void PearlObj::Update(float dt, AquaList& /*scene*/) {
    glow->Advance(dt);

    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    const float reach = kHoverReach * scale;
    // A square around the resting place, whatever the hop or growth: at scale 0.5 the mouse must
    // be less than 7.5 pixels away on both axes.
    hovered = std::fabs(x - mx) < reach && std::fabs(y - my) < reach;
    if (hovered && map && platform->KeyWentDown(DRUX_BUTTON_LEFT)) map->SelectLevel(levelIndex);

    switch (state) {
        case PEARL_STATE_APPEAR:
            grow += 5.0f * dt;
            if (grow > 1.0f) state = PEARL_STATE_SETTLE;  // grow keeps its overshoot
            break;
        case PEARL_STATE_SETTLE:
            grow -= 2.0f * dt;
            if (grow < 0.8f) state = PEARL_STATE_GLOWOUT;
            break;
        case PEARL_STATE_GLOWOUT: FadeGlow(dt); break;
        case PEARL_STATE_VANISH:
            grow -= 4.0f * dt;
            // The pearl is gone well before the glow's fade ends the state; the clamp keeps the
            // drawing scale from turning negative meanwhile.
            if (grow < 0.0f) grow = 0.0f;
            FadeGlow(dt);
            break;
        default: break;
    }

    // Once per update, so the hop is higher at higher frame rates.
    liftSpeed += 10.0f * dt;
    // From -1.6 the lift peaks at about 6.9 pixels with 60 updates a second, but at about 3.1 with
    // 30.
    lift -= liftSpeed;
    if (lift < 0.0f) lift = 0.0f;

    if (DebugKeyWentDown(platform, kKeyB))
        SetState(PEARL_STATE_APPEAR);
    else if (DebugKeyWentDown(platform, kKeyV))
        SetState(PEARL_STATE_VANISH);
}

void PearlObj::Draw() {
    const float g = grow, s = scale;
    const float px = x, py = y - s * lift * g;
    if (state != PEARL_STATE_STILL && shadow) {
        shadow->SetTint(kShadowTint);
        shadow->DrawTransformed(x, y + 3.2f * s * g, 0.0f, 0.4f * s * g);
    }
    pearl->DrawTransformed(px, py, 0.0f, g * s);
    if (hovered) {
        // The fade's tint is saved and put back, so the hover's white glow does not disturb the
        // fading one drawn below.
        const uint32_t tint = glow->quad.v[0].colour;
        glow->SetTint(kWhite);
        glow->DrawTransformed(px, py, 0.0f, g * s);
        glow->SetTint(tint);
        if (map && gResMgr) {
            // Levels count from 0 and their text names from 1: index 4 asks for LevelName_05.
            const std::string key = FormatText("LevelName_%02d", {levelIndex + 1});
            map->ShowTooltip(gResMgr->TextByName(key.c_str()), TruncateToInt(x + 20.0f), TruncateToInt(y - 20.0f));
        }
    }
    if (state != PEARL_STATE_STILL) glow->DrawTransformed(px, py, 0.0f, g * s);
}
