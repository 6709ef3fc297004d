/*
 * Chooses one input move at a time from the live state of a mini-game. Each call looks at the
 * pieces or scene objects afresh and keeps nothing between calls, so the caller performs the
 * returned move, lets the game react and asks again. A default PlayerMove is a wait: nothing can
 * be done at this moment. Where overlap matters, the scene list is walked from its end, which is
 * the front.
 */
#include "ScriptedPlayer.h"

#include <cmath>
#include <cstring>

#include "aquarium/HOGObj.h"
#include "aquarium/OysterMiniObj.h"
#include "engine/draw/druxTween.h"
#include "game/hog/cHOG.h"
#include "game/memory/cMemoryGame.h"
#include "game/puzzle/cPuzzle.h"

namespace test {

namespace {

// Tweens are matched by the address of the piece's left field, so a tween on another of its fields
// does not count.
bool Gliding(const PieceRecord& p) {
    for (const druxTween* t : gTweens)
        if (t->target == &p.left) return true;
    return false;
}

// Rounds the offset rather than the end point, so flooring the start does not change the distance:
// 10.6 to 20.9 presses at 10 and releases at 20, where a rounded end would travel 11.
PlayerMove Drag(float x, float y, float toX, float toY) {
    PlayerMove m;
    m.kind = PlayerMove::kDrag;
    m.x = std::floor(x);
    m.y = std::floor(y);
    m.toX = m.x + std::round(toX - x);
    m.toY = m.y + std::round(toY - y);
    return m;
}

PlayerMove Click(float x, float y) {
    PlayerMove m;
    m.kind = PlayerMove::kClick;
    m.x = x;
    m.y = y;
    return m;
}

// The front-most item under a point, as a click finds it.
const HOGObj* ItemAt(const AquaList& scene, float x, float y) {
    for (int i = scene.Count() - 1; i >= 0; --i) {
        const AquaObj* o = scene.Get(i);
        if (o->Kind() == AQUA_KIND_HOG_ITEM && static_cast<const HOGObj*>(o)->HitTest(x, y))
            return static_cast<const HOGObj*>(o);
    }
    return nullptr;
}

}  // namespace

PlayerMove NextPuzzleMove(const cPuzzle& puzzle) {
    bool cutRight = false;
    // A press aimed at a moving piece could miss it, so no move is chosen until the unplaced tray
    // pieces are at rest.
    for (const auto& p : puzzle.pieces)
        if (p->inTray && !p->placed && Gliding(*p)) return {};
    for (const auto& p : puzzle.pieces) {
        if (p->placed) continue;
        const float tx = float(puzzle.OriginX() + p->targetX), ty = float(puzzle.OriginY() + p->targetY);
        // The grab point is the centre, but the travel is target minus top-left corner, which
        // lands the corner on its spot.
        if (!p->inTray) return Drag(p->x + float(p->width) / 2.0f, p->y + float(p->height) / 2.0f,
                                    p->x + float(p->width) / 2.0f + tx - p->x, p->y + float(p->height) / 2.0f + ty - p->y);
        const float full = float(p->width) * p->TrayScale();
        // A piece 100 wide at tray scale must show at least 95 before it is grabbed.
        if (p->shownWidth >= 0.95f * full) {
            const float gx = p->x + p->shownWidth / 2.0f, gy = p->y + 40.0f;
            return Drag(gx, gy, gx + tx - p->x, gy + ty - p->y);
        }
        cutRight = cutRight || p->left + full > cPuzzle::kTrayRight;
    }
    PlayerMove m;
    m.kind = PlayerMove::kWheel;
    m.x = 512.0f;
    m.y = puzzle.TrayTop() + 40.0f;
    m.notches = cutRight ? 10 : -10;
    return m;
}

PlayerMove NextHogMove(const cHOG& hog, const AquaList& scene) {
    for (int i = scene.Count() - 1; i >= 0; --i) {
        if (scene.Get(i)->Kind() != AQUA_KIND_HOG_ITEM) continue;
        const auto* item = static_cast<const HOGObj*>(scene.Get(i));
        if (item->state != HOGOBJ_STATE_SHOWN || hog.list.FindShown(item->name) < 0) continue;
        // A point of its picture where no other item lies in front.
        const druxBounds& b = item->box;
        // Tries nine points, the centre first: a box from 100 to 200 is probed at 150, 125 and
        // 175. An item covered at all nine is passed over for the next one.
        for (float fx : {0.5f, 0.25f, 0.75f})
            for (float fy : {0.5f, 0.25f, 0.75f}) {
                const float x = std::floor(b.x1 + (b.x2 - b.x1) * fx), y = std::floor(b.y1 + (b.y2 - b.y1) * fy);
                if (ItemAt(scene, x, y) == item) return Click(x, y);
            }
    }
    return {};
}

PlayerMove EmptyWaterClick(const AquaList& scene) {
    for (float y = 200.0f; y < 720.0f; y += 20.0f)
        for (float x = 100.0f; x < 700.0f; x += 20.0f)
            if (!ItemAt(scene, x, y)) return Click(x, y);
    return {};
}

PlayerMove NextMemoryMove(const cMemoryGame&, const AquaList& scene) {
    const OysterMiniObj* open = nullptr;
    int opened = 0;
    for (int i = 0; i < scene.Count(); ++i) {
        if (scene.Get(i)->Kind() != AQUA_KIND_OYSTER_MINI) continue;
        const auto* s = static_cast<const OysterMiniObj*>(scene.Get(i));
        if (s->state == OYSTERMINI_STATE_OPEN || s->state == OYSTERMINI_STATE_OPENING ||
            s->state == OYSTERMINI_STATE_OPENED) {
            open = s;
            ++opened;
        } else if (s->state != OYSTERMINI_STATE_CLOSED && s->GetItem() != -1) {
            return {};  // still hopping in, or closing
        }
    }
    if (opened >= 2) return {};
    const OysterMiniObj* pick = nullptr;
    for (int i = 0; i < scene.Count() && !pick; ++i) {
        if (scene.Get(i)->Kind() != AQUA_KIND_OYSTER_MINI) continue;
        const auto* s = static_cast<const OysterMiniObj*>(scene.Get(i));
        if (s->state != OYSTERMINI_STATE_CLOSED || s->GetItem() == -1) continue;
        // With a shell open only its twin will do; with none open the first closed shell holding
        // an item is taken.
        if (!open || s->GetItem() == open->GetItem()) pick = s;
    }
    if (!pick) return {};
    return Click(std::floor((pick->box.x1 + pick->box.x2) / 2.0f), std::floor((pick->box.y1 + pick->box.y2) / 2.0f));
}

}  // namespace test
