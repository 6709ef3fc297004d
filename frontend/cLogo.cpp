/*
 * Steps through splash pictures on a clock or a click. Update waits out a running transition, then
 * captures the old picture, starts a new transition and either calls NextPicture or hands over
 * once index has passed kLastCopy. Both methods share index, so NextPicture can end the sequence
 * by setting it.
 */
#include "frontend/cLogo.h"

#include <cstdio>

#include "engine/core/druxEngine.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/TickCount.h"
#include "game/cTransition.h"
#include "launch/AppGlobals.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"

cLogo::cLogo() = default;
cLogo::~cLogo() = default;

void cLogo::Enter() {
    index = 1;
    shownAt = DruxTickCount();
    showTime = 3;
    // Until the first picture: a faint dark veil over black.
    picture = std::make_unique<druxSprite>(TextureHandle{}, 0.0f, 0.0f, 1024.0f, 768.0f);
    picture->SetTint(0x2F000000u);
    gShowCursor = false;
}

void cLogo::Leave() { picture.reset(); }

bool cLogo::Update(float /*dt*/) {
    if (gTransition && gTransition->running) return false;
    const bool clicked = platform->KeyWentDown(DRUX_BUTTON_LEFT);
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps round.
    if (DruxTickCount() - shownAt <= showTime && !clicked) return false;
    CApp::CaptureScreen(owner);
    if (gTransition) gTransition->Start(TRANSITION_WAVE, 1.0f, 0.0f, 0.0f, 0);
    if (index <= kLastCopy) NextPicture();
    if (index > kLastCopy && owner) {
        owner->ActivateScreen(SCREEN_LOAD, true);
        owner->DeactivateScreen(id);
    }
    // After a missing picture index goes from 5 to 6, so the next step hands over to the loading
    // screen.
    ++index;
    return false;
}

void cLogo::NextPicture() {
    showTime = kPictureMs;
    shownAt = DruxTickCount();
    char name[32];
    std::snprintf(name, sizeof name, "logo\\logo%i.jpg", index);
    int size = 0;
    unsigned char* data = platform->ReadWholeFile(name, &size);
    if (data) {
        // The contents go unused: the read just tests that the file is there.
        platform->FreeFileData(data);
        picture = std::make_unique<druxSprite>(name, 0.0f, 0.0f);
        return;
    }
    // The first missing copy is the last picture.
    index = kLastCopy;
    picture = std::make_unique<druxSprite>("logo7.jpg", 0.0f, 0.0f, 1024.0f, 768.0f);
}

bool cLogo::Draw() {
    platform->ClearBuffers(0xFF000000u, true, false, false);
    if (!picture) return false;
    // Pictures made for a smaller screen are stretched over it.
    if (picture->w == 1024.0f) picture->DrawAt(0.0f, 0.0f);
    else picture->DrawTransformed(0.0f, 0.0f, 0.0f, 1.66f, 2.2f);
    return false;
}
