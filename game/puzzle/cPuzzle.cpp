#include "game/puzzle/cPuzzle.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "engine/core/CrtRandom.h"
#include "engine/draw/Callbacks.h"
#include "engine/draw/druxTween.h"
#include "engine/resources/druxResMgr.h"
#include "game/ProfileBlock.h"
#include "game/levels/LevelFileText.h"
#include "game/levels/PuzzleLevelFile.h"

namespace {

using LayoutCall = Callbacks::ClassCallbackTwoArg<cPuzzle, bool, int>;

constexpr float kGlideSeconds = 1.0f;
constexpr float kFixUpSeconds = 0.2f;
// The deal lays the pieces out in a fan before the tray packs them.
constexpr float kDealX = 200.0f, kDealStep = 12.0f, kDealY = 200.0f;

druxSprite* Shared(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }

unsigned TimeSeed() { return static_cast<unsigned>(std::time(nullptr)); }

}  // namespace

cPuzzle::cPuzzle()
    : cGame(GAME_KIND_PUZZLE),
      dealSeed(TimeSeed),
      scrollBack_(Shared("scrollBack")),
      scroll_(Shared("Scroll")),
      angleBorder_(Shared("angleBorder")),
      border_(Shared("Border")) {}

cPuzzle::~cPuzzle() { RemoveTweens(); }

float cPuzzle::PictureWidth() const { return picture_ ? picture_->w : kPictureWidth; }
float cPuzzle::PictureHeight() const { return picture_ ? picture_->h : kPictureHeight; }
int cPuzzle::OriginX() const { return int(512.0f - PictureWidth() / 2.0f); }
int cPuzzle::OriginY() const { return int(384.0f - PictureHeight() / 2.0f); }

// A glide's last frame writes its end after its step has laid the tray out
// with the value just past it: one more layout when it ends puts the
// drawn edge where the piece has come to rest.
Callbacks::Callback* cPuzzle::Settled() { return new LayoutCall(this, &cPuzzle::LayoutTray, false, -1); }

bool cPuzzle::OwnsTarget(const float* target) const {
    for (const auto& p : pieces)
        if (target == &p->left || target == &p->highlight) return true;
    return false;
}

void cPuzzle::RemoveTweens() {
    for (int i = gTweens.Count() - 1; i >= 0; --i)
        if (OwnsTarget(gTweens.Get(i)->target)) RemoveTween(i, false);
}

int cPuzzle::LiveTweens() const {
    int n = 0;
    for (const druxTween* t : gTweens) n += OwnsTarget(t->target) ? 1 : 0;
    return n;
}

// Where a piece's left edge is headed: the end of the last tween on it
// (the later tweens write last and win), or where it is.
float cPuzzle::GlideTarget(const PieceRecord& p) const {
    for (int i = gTweens.Count() - 1; i >= 0; --i)
        if (gTweens.Get(i)->target == &p.left) return gTweens.Get(i)->end;
    return p.left;
}

void cPuzzle::ReleasePieces() {
    RemoveTweens();
    pieces.clear();
    dragged = -1;
}

bool cPuzzle::ReadLevelFile(const char* fileName) {
    PuzzleLevelFile level;
    if (!elements_.empty()) level.elements = elements_;
    level.count = pieceCount;
    if (!ReadPuzzleLevelFile(platform, fileName, &level)) return false;
    RemoveTweens();

    if (level.back) picture_ = std::make_unique<druxSprite>(level.back->c_str(), 0.0f, 0.0f, kPictureWidth, kPictureHeight);
    if (level.snapTolerance) snapTolerance = *level.snapTolerance;
    if (level.elements && (*level.elements != elements_ || !finished_)) {
        elements_ = *level.elements;
        finished_ = std::make_unique<druxSprite>(PuzzleResultPicture(elements_).c_str(), 0.0f, 0.0f, kPictureWidth,
                                                 kPictureHeight);
    }
    if (level.count) pieceCount = *level.count;
    if (level.parts) {
        ReleasePieces();
        for (const PuzzlePart& part : *level.parts) {
            auto p = std::make_unique<PieceRecord>();
            // A size of 0 would divide the tray's scale and the glow's.
            p->width = std::max(1, part.width);
            p->height = std::max(1, part.height);
            p->sprite = std::make_unique<druxSprite>(part.picture.c_str(), 0.0f, 0.0f, float(p->width),
                                                     float(p->height));
            p->targetX = part.targetX - 3;
            p->targetY = part.targetY;
            pieces.push_back(std::move(p));
        }
    }
    Deal();
    LayoutTray(true, -1);
    dragged = -1;
    turnTimer = 0.0f;
    finishedAlpha = 0.0f;
    return true;
}

void cPuzzle::Deal() {
    CrtSrand(dealSeed ? dealSeed() : TimeSeed());
    for (auto& p : pieces) p->key = pieceCount > 0 ? CrtRand() % (2 * pieceCount) : 0;
    std::stable_sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a->key > b->key; });
    for (size_t i = 0; i < pieces.size(); ++i) {
        PieceRecord& p = *pieces[i];
        p.x = p.left = kDealX + kDealStep * float(i);
        p.y = kDealY;
        p.placed = false;
        p.inTray = true;
        p.angle = 0.0f;
    }
}

void cPuzzle::ClipToWindow(PieceRecord& p) const {
    const float s = p.TrayScale();
    const float full = float(p.width) * s;
    const float l = std::max(p.left, kTrayLeft);
    const float r = std::min(p.left + full, kTrayRight);
    p.x = l;
    p.shownWidth = std::max(0.0f, r - l);
    // A piece cut at the left shows the right part of its picture.
    if (p.sprite) p.sprite->SetSourceRect((l - p.left) / s, 0.0f, p.shownWidth / s, float(p.height), true);
}

void cPuzzle::LayoutTray(bool animate, int from) {
    const float top = TrayTop();
    const PieceRecord* prev = nullptr;
    for (size_t i = 0; i < pieces.size(); ++i) {
        PieceRecord& p = *pieces[i];
        if (!p.inTray || p.placed) continue;
        p.y = top;
        if (animate && int(i) >= from && prev) {
            const float to = GlideTarget(*prev) + float(prev->width) * prev->TrayScale() + kTrayGap;
            AddTweenWithStep(&p.left, to, kGlideSeconds, EASE_LINEAR, new LayoutCall(this, &cPuzzle::LayoutTray, false, -1),
                             Settled(), 0.0f);
        }
        ClipToWindow(p);
        prev = &p;
    }
}

PieceRecord* cPuzzle::FirstInTray() const {
    for (const auto& p : pieces)
        if (p->inTray && !p->placed) return p.get();
    return nullptr;
}

PieceRecord* cPuzzle::LastInTray() const {
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
        if ((*it)->inTray && !(*it)->placed) return it->get();
    return nullptr;
}

bool cPuzzle::MayMoveRight() const {
    const PieceRecord* first = FirstInTray();
    return !first || first->x <= kTrayLeft + 1.0f;
}

bool cPuzzle::MayMoveLeft() const {
    const PieceRecord* last = LastInTray();
    if (!last) return true;
    const bool cut = last->shownWidth < float(last->width) * last->TrayScale();
    return !(cut && last->x + last->shownWidth < kTrayRight - 20.0f);
}

void cPuzzle::ScrollTray(float dx) {
    for (auto& p : pieces)
        if (p->inTray && !p->placed) p->left += dx;
    LayoutTray(false, -1);
}

// After a piece has left the tray: the row's head glides back to the
// window's left end, re-packing the row behind it as it moves, and a row
// scrolled too far left comes back until its last piece shows whole.
void cPuzzle::FixUpTray() {
    PieceRecord* first = FirstInTray();
    if (first && first->x > kTrayLeft + kTrayGap)
        AddTweenWithStep(&first->left, kTrayLeft, kFixUpSeconds, EASE_EXPO_OUT,
                         new LayoutCall(this, &cPuzzle::LayoutTray, true, -1), Settled(), 2.0f);
    const PieceRecord* last = LastInTray();
    if (last && last->left < kTrayLeft && last->x + last->shownWidth < kTrayRight - 20.0f)
        ScrollTray(kTrayLeft - last->left);
}

// Each tween of a chain starts from the target's value when it is made, so
// the target is set to each start in turn and then put back.
void cPuzzle::PulseGlow(PieceRecord& p) {
    const float now = p.highlight;
    AddTween(&p.highlight, 255.0f, 0.5f, EASE_LINEAR, 0.0f, nullptr, 0.0f);
    p.highlight = 255.0f;
    AddTween(&p.highlight, 20.0f, 0.5f, EASE_LINEAR, 0.0f, nullptr, 0.6f);
    p.highlight = 20.0f;
    AddTween(&p.highlight, 100.0f, 0.5f, EASE_LINEAR, 0.0f, nullptr, 1.1f);
    p.highlight = 100.0f;
    AddTween(&p.highlight, 0.001f, 0.5f, EASE_LINEAR, 0.0f, nullptr, 1.6f);
    p.highlight = now;
}

int cPuzzle::Result() {
    int placed = 0;
    for (const auto& p : pieces) placed += p->placed ? 1 : 0;
    return placed >= pieceCount ? GAME_RESULT_WON : GAME_RESULT_PLAYING;
}

void cPuzzle::LoadLevel(const char* levelFile) {
    ReadLevelFile(LevelFileText::LevelFileName(levelFile).c_str());
    // The board a puzzle keeps is empty: continuing only keeps the clock.
    if (!gProfile.hasSavedGame) gProfile.timeLeft = float(gProfile.timeLimit);
}

void cPuzzle::SaveForResume() {
    std::memset(gProfile.savedCells, 0, sizeof gProfile.savedCells);
    gProfile.hasSavedGame = 1;
}
