/*
 * Shows the help pages on a growing panel. While it is open, Update reads the buttons to turn a
 * page or start closing; otherwise it steps the motion. Draw places everything from that motion,
 * so page and buttons grow and move with the panel.
 */
#include "game/panels/cHelp.h"

#include <cstdio>

#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "engine/resources/druxResMgr.h"
#include "game/Button.h"
#include "game/panels/CentredCopy.h"

cHelp::cHelp()
    : font_(gResMgr ? gResMgr->FontByName("sevilla_decor") : nullptr),
      panel_(CentredCopy("guiResult")),
      ok_(std::make_unique<Button>()),
      prev_(std::make_unique<Button>()),
      next_(std::make_unique<Button>()) {
    prev_->SetKind(BUTTON_PREV);
    next_->SetKind(BUTTON_NEXT);
    for (int i = 0; i < kPages; ++i) {
        char name[32];
        // Names count from 1: page 0 is "PuzzleHelp01". A page whose copy is null is skipped when
        // drawing.
        std::snprintf(name, sizeof name, "PuzzleHelp%02d", i + 1);
        pages_[i] = OwnedSpriteCopy(name);
    }
}

cHelp::~cHelp() = default;

bool cHelp::Update(float dt) {
    if (state != kOpen) {
        StepMotion(dt);
    } else {
        if (ok_->WasClicked()) state = kClosing;
        // A page button is asked only while it is drawn.
        if (page > 0 && prev_->WasClicked())
            --page;
        else if (page < kPages - 1 && next_->WasClicked())
            ++page;
    }
    ok_->Update(dt);
    prev_->Update(dt);
    next_->Update(dt);
    // The result does not signal closing; IsClosed does.
    return false;
}

void cHelp::Draw() {
    const float x = motion.x, y = motion.y, sx = motion.xScale, sy = motion.yScale, a = motion.angle;
    if (!(sx > 0.0f)) {
        // Shrunk to nothing (or never opened): nothing shows, nothing can be hit.
        for (Button* b : {ok_.get(), prev_.get(), next_.get()}) b->SetScale(0.0f);
        return;
    }
    if (panel_) panel_->DrawTransformed(x, y, a, sx, sy);
    if (font_) {
        font_->SetTint(0xFFFFFFFFu);
        font_->scale = 0.8f * sx;
    }
    // Offsets shrink with the panel: 205 and 120 at full size, 102.5 and 60 at half, so the layout
    // holds together.
    if (pages_[page]) pages_[page]->DrawTransformed(x - 205.0f * sx, y - 120.0f * sy, a, sx, sy);
    const float buttonsY = y + 202.0f * sy;
    auto place = [&](Button& b, float bx) {
        b.SetPosition(bx, buttonsY);
        b.SetScale(sx);
        b.Draw(1.0f);
    };
    place(*ok_, x);
    // The first page has no way back and the last none forward, which also keeps page inside the
    // array.
    if (page > 0) place(*prev_, x - 170.0f * sx);
    if (page < kPages - 1) place(*next_, x + 170.0f * sx);
}
