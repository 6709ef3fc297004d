/*
 * Loads resources while animating a scene, then waits for a click and hands over to the main menu.
 * Update moves the rays and bubbles in every state and steps the state: loading until nothing is
 * left, waiting, then switching one frame after the click. Draw shows what Update computed and
 * skips pictures that are not found. Enter must come first, as it scatters the bubbles and resets
 * the state.
 */
#include "frontend/cLoadScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/InputEventRecord.h"
#include "engine/core/druxEngine.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "game/cTransition.h"
#include "launch/AppGlobals.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"

namespace {

constexpr float kDegrees = 0.017453292f;
constexpr float kFarDepth = 255.0f;
// Nearer than this a bubble would fly apart (255 / depth grows without
// bound, and past 0 it turns over): it starts again at the back.
constexpr float kNearestDepth = 1.0f;

druxSprite* Sprite(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }

}  // namespace

void cLoadScreen::Enter() {
    if (gMusicMgr) gMusicMgr->Play("loading", 1, 6.0f);
    light = Sprite("ls_light");
    bubble = Sprite("ls_bubble");
    rotation = 0;
    textOffset = 0;
    state = STATE_LOADING;
    gShowCursor = false;
    for (Bubble& b : bubbles) {
        b = Bubble{};
        b.x = platform->NextRandomFloat(-512.0f, 512.0f);
        b.y = platform->NextRandomFloat(-384.0f, 384.0f);
        // Can come out near 0; MoveBubbles sends such a bubble to the far end before it divides by
        // the depth. The random ages keep the bubbles from starting over together.
        b.depth = platform->NextRandomFloat(0.0f, kFarDepth);
        b.age = platform->NextRandomFloat(0.0f, 1.0f);
    }
}

void cLoadScreen::Respawn(Bubble& b) {
    b.x = platform->NextRandomFloat(-512.0f, 512.0f);
    b.y = platform->NextRandomFloat(-384.0f, 384.0f);
    b.depth = kFarDepth;
    b.age = 0;
}

void cLoadScreen::MoveBubbles(float dt) {
    for (Bubble& b : bubbles) {
        b.age += dt;
        // Must come before the division below. At 50 per second a respawned bubble gets from 255
        // to about 205 in its one second, so its distance from the centre grows by about 255 / 205
        // = 1.24.
        if (b.age > 1.0f || b.depth <= kNearestDepth) Respawn(b);
        b.screenX = kFarDepth * b.x / b.depth;
        b.screenY = kFarDepth * b.y / b.depth;
        b.depth -= 50.0f * dt;
    }
}

bool cLoadScreen::Update(float dt) {
    rotation += 10.0f * dt;
    pulse += 8.0f * dt;
    MoveBubbles(dt);
    switch (state) {
    case STATE_LOADING:
        // Nothing is loaded while a transition runs; after it, PreloadNext returning true means
        // staying in this state for another frame.
        if (gTransition && gTransition->running) break;
        if (gResMgr && gResMgr->PreloadNext(-1)) break;
        state = STATE_WAITING;
        if (gMusicMgr) gMusicMgr->Stop("loading", 6.0f);
        gShowCursor = true;
        break;
    case STATE_WAITING:
        textOffset = std::fmin(textOffset + 100.0f * dt, 80.0f);
        if (owner && owner->Input() && owner->Input()->IsPress(DRUX_BUTTON_LEFT)) {
            state = STATE_SWITCHING;
            CApp::CaptureScreen(owner);
            if (gTransition) gTransition->Start(TRANSITION_BUBBLES, 1.0f, 0.0f, 0.0f, 0);
        }
        break;
    case STATE_SWITCHING:
        if (owner) {
            owner->ActivateScreen(SCREEN_MAINMENU, true);
            owner->DeactivateScreen(id);
        }
        break;
    default: break;
    }
    return false;
}

bool cLoadScreen::Draw() {
    platform->EnableDepthTest(false);
    if (druxSprite* back = Sprite("ls_fon")) back->DrawStretched(0.0f, 0.0f, 1024.0f, 768.0f);
    if (bubble) {
        for (const Bubble& b : bubbles) {
            // age drives a bubble's whole look: at 0.25 it has alpha 191, a quarter of full size
            // and a turn of 0.25 radians, and at 1 it is full size and invisible.
            const auto alpha = static_cast<uint32_t>(255.0f - 255.0f * std::clamp(b.age, 0.0f, 1.0f));
            bubble->SetTint(alpha << 24 | 0x7F7FFFu);
            bubble->DrawTransformed(b.screenX + 512.0f, b.screenY + 384.0f, b.age, b.age);
        }
    }
    if (light)
        for (int a = 0; a < 360; a += 30) light->DrawTransformed(512.0f, 384.0f, (float(a) + rotation) * kDegrees, 3.0f);
    if (druxSprite* pearl = Sprite("ls_pearl")) pearl->DrawAt(184.0f, 60.0f);
    if (druxSprite* logo = Sprite("ls_logo")) logo->DrawAt(512.0f, 111.0f);
    if (druxBitmapFont* font = gResMgr ? gResMgr->FontByName("font4") : nullptr) {
        font->scale = 0.9f + std::sin(pulse) * 0.008f;
        // At offset 0 this text is placed at 780, past the 768 high screen; at 80 the two texts
        // have traded places, 700 and 780.
        font->DrawString(512.0f, 780.0f - textOffset, FONT_ALIGN_CENTRE, gResMgr->TextByName("ClickMe"));
        font->DrawString(512.0f, 700.0f + textOffset, FONT_ALIGN_CENTRE, gResMgr->TextByName("Loading"));
    }
    return false;
}
