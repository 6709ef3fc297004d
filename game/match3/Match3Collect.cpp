// Collecting one cell with its layers (chain first, then crust, then the
// piece with its gold), and the two special pieces that collect many: the
// bomb and the lightning.
#include "aquarium/MatchFallout.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"
#include "game/effects/BoardEffects.h"
#include "game/effects/cjAnimMgr.h"
#include "game/match3/cMatch3Snake.h"
#include "game/pieces/cGO_ObjAni.h"
#include "game/pieces/cGameObj.h"
#include "game/pieces/cGameObjMgr.h"
#include "game/ProfileBlock.h"

namespace {

druxAnimation* Named(const char* name) { return gResMgr ? gResMgr->AnimationByName(name) : nullptr; }
druxSprite* NamedSprite(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }

// Takes over the object: without an aquarium it is deleted at once, so callers can pass a new one
// and forget it.
void AddToScene(AquaObj* object) {
    if (gAquarium)
        gAquarium->AddObject(object);
    else
        delete object;
}

druxAnimation* AnimationOf(cGameObj* piece) {
    // Every kind but the plain piece and the crab shows an animation.
    if (!piece || piece->Kind() == PIECE_NONE || piece->Kind() == PIECE_CRAB) return nullptr;
    // The cast is unchecked, so a new kind that is not a cGO_ObjAni must be added to the test
    // above.
    return static_cast<cGO_ObjAni*>(piece)->Animation();
}

}  // namespace

// True means that there was a piece to hit, not that it is gone: a chain or crust may have taken
// the hit.
bool cMatch3Snake::CollectPiece(int cell) {
    if (!CellOnBoard(cell) || !cells[cell].piece) return false;
    CollectCell(cell);
    return true;
}

void cMatch3Snake::BreakChainLink(int cell, float x, float y) {
    --cells[cell].chain;
    // The count is lowered first and then serves as a frame number from 0: breaking the third link
    // leaves 2 and shows frame 2.
    if (aniChain) aniChain->ShowFrame(cells[cell].chain);  // the link that breaks
    effects->Add(new AnimSchism(aniChain, x, y, 20.0f, 1.3f, true));
    PlaySound("sndChain");
}

void cMatch3Snake::HitGround(int cell, float x, float y) {
    BoardCell& c = cells[cell];
    // Must come before the switch changes the state; states 1-5 show frames 0-4.
    if (aniKamni) aniKamni->ShowFrame(c.ground - 1);  // the crust as it stood
    // A two-hit crust goes 1, 2, 0 and a three-hit one 3, 4, 5, 0. Only the last hit drops
    // something: a bubble chip or a coin.
    switch (c.ground) {
        case 1: c.ground = 2; break;
        case 2:
            c.ground = 0;
            AddToScene(new BubbleChipObj(x, y, 250.0f, Named("rakuska")));
            break;
        case 3: c.ground = 4; break;
        case 4: c.ground = 5; break;
        case 5:
            c.ground = 0;
            PlaySound("sndCoins");
            AddToScene(new MonetObj(x, y, 250.0f, Named("aniMonet")));
            break;
        default: break;
    }
    effects->Add(new AnimSchism(aniKamni, x, y, 20.0f, 1.3f, true));
    PlaySound("sndKamni");
}

// Expects a piece with neither chain nor crust left, which CollectCell sees to. Effects of the
// gold and the score start at the piece's own position, those of the piece itself at the cell's.
void cMatch3Snake::TakePiece(int cell, float x, float y) {
    BoardCell& c = cells[cell];
    cGameObj* piece = c.piece;
    const float px = piece->Position().x, py = piece->Position().y;
    const float sx = px + platform->NextRandomFloat(-25.0f, 25.0f);
    const float sy = py + platform->NextRandomFloat(-25.0f, 0.0f);
    if (c.gold) {
        PlaySound("sndGold");
        if (c.gold == 1) {
            effects->Add(new SpriteJump(NamedSprite("sprGold"), px, py));
            c.gold = 0;
            // The pearl comes out only with the bare gold; while ice covers the gold it stays
            // hidden.
            if (c.pearl) {
                c.pearl = 0;
                AddToScene(new HiddenPearlObj(x, y, 100.0f));
            }
        } else if (c.gold == 2) {
            // Only the ice goes, though the piece is taken too. The next piece collected here
            // takes the gold, so an iced cell pays 5 twice before it pays 3.
            effects->Add(new SpriteJump(NamedSprite("sprGoldIce"), px, py));
            c.gold = 1;
        }
        effects->Add(new SpriteSplash(NamedSprite("sprPlus5"), sx, sy, 50.0f, 4.0f, false));
        gProfile.levelScore += 5;
    } else {
        PlaySound("sndMove");
        effects->Add(new SpriteSplash(NamedSprite("sprPlus3"), sx, sy, 50.0f, 4.0f, false));
        gProfile.levelScore += 3;
    }
    // Fetched while the piece still exists, since DeletePiece comes after the effects.
    druxAnimation* own = AnimationOf(piece);
    switch (piece->Kind()) {
        case PIECE_MEDUZA: AddToScene(new Meduse2Obj(x, y, 350.0f)); break;
        case PIECE_MONET:
            PlaySound("sndCoins");
            AddToScene(new MonetObj(x, y, 250.0f, own));
            break;
        case PIECE_RAKUSKA: AddToScene(new BubbleChipObj(x, y, 250.0f, own)); break;
        case PIECE_BOMB: effects->Add(new AnimSchism(own, x, y, 5.0f, 1.7f, false)); break;
        case PIECE_CRAB: break;
        default: effects->Add(new AnimJump(own, x, y)); break;
    }
    DeletePiece(cell);
    gProfile.powerMeter += 10;
}

// Gives 0 when there is nothing to collect, 1 when the piece was taken, and 2 when a layer took
// the hit or a box was replaced. One call removes one layer at most, so a piece under two links
// and a fresh two-hit crust needs five calls.
int cMatch3Snake::CollectCell(int cell) {
    if (!CellOnBoard(cell)) return 0;
    BoardCell& c = cells[cell];
    if (!c.Playable() || !c.piece) return 0;
    const float x = CellX(cell), y = CellY(cell);

    if (c.bonus) DuelCreditBonus(c.bonus);
    // Read before anything can delete the piece. The count below rises on each hit, also when only
    // a layer breaks.
    const int kind = c.piece->Kind();
    if (kind >= 0 && kind < PIECE_KIND_COUNT) ++gProfile.piecesCollected[kind];

    if (c.ground) {
        if (c.chain)
            BreakChainLink(cell, x, y);
        else
            HitGround(cell, x, y);
        return 2;  // the piece stays
    }
    if (c.chain) {
        BreakChainLink(cell, x, y);
        return 2;
    }
    // A box opens into the next piece on the same spot. TakePiece is not run, so its points and
    // power are not added.
    if (kind == PIECE_BOX) {
        // Kept because the new piece needs the position after the box is deleted.
        const Point2 at = c.piece->Position();
        DeletePiece(cell);
        if (cGameObj* next = NextPiece()) {
            c.piece = next;
            next->SetPosition(at.x, at.y);
        }
        c.bonus = RollCellBonus();
        return 2;
    }
    TakePiece(cell, x, y);
    return 1;
}

// Strikes up to 15 different cells and draws the bolts from (x, y) to them.
bool cMatch3Snake::FireLightning(float x, float y) {
    // A crust shields a cell from lightning but a chain does not. The struck marks are needed
    // because a chained piece or an opened box leaves a piece in the cell, which could be drawn
    // again.
    auto eligible = [&](int i, const bool* struck) {
        const BoardCell& c = cells[i];
        if (!c.piece || c.ground || struck[i]) return false;
        const int k = c.piece->Kind();
        return k != PIECE_CRAB && k != PIECE_KEY && k != PIECE_SUNDUK && k != PIECE_BOMB && k != PIECE_CLOCK &&
               k != PIECE_GROZA;
    };
    bool struck[kBoardCells] = {};
    // Handed on to AniLighting with the count and not deleted here.
    Point2* points = new Point2[15];
    int count = 0;
    for (int strike = 0; strike < 15; ++strike) {
        // A draw only while some cell can still be struck; otherwise the
        // strike stops early.
        int left = 0;
        for (int i = 0; i < kBoardCells; ++i) left += eligible(i, struck);
        // Without this the draw below would never end once no cell is left.
        if (left == 0) break;
        int cell;
        do cell = platform->NextRandomInt(0, kBoardCells - 1);
        while (!eligible(cell, struck));
        struck[cell] = true;
        ripple.Poke(cell, 8.0f);
        // Taken before CollectPiece, which may delete the piece.
        points[count++] = cells[cell].piece->Position();
        if (CollectPiece(cell)) cells[cell].flow |= FLOW_SPAWN;
    }
    effects->Add(new AniLighting(points, count, x, y));
    return true;
}

// Hits the bomb's own cell and its four side neighbours, and sets off bombs among them in turn.
void cMatch3Snake::ExplodeBomb(int cell) {
    if (!CellOnBoard(cell) || !cells[cell].piece) return;
    const Point2 at = cells[cell].piece->Position();
    effects->Add(new AniBomb(at.x, at.y));
    PlayOneShot("09.ogg");
    // Must come before the neighbours are visited: two bombs side by side would otherwise set each
    // other off without end.
    if (CollectPiece(cell)) cells[cell].flow |= FLOW_SPAWN;
    static constexpr int kSides[4] = {DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT};
    for (int d : kSides) {
        const int n = NeighbourCell(cell, d);
        if (!CellOnBoard(n) || !cells[n].piece) continue;
        BoardCell& c = cells[n];
        // Kept for the crab test below, when the piece may already be gone.
        const int kind = c.piece->Kind();
        if (kind == PIECE_KEY || kind == PIECE_SUNDUK) continue;
        // A bomb under a crust does not go off; it takes a hit on the crust like other pieces.
        if (kind == PIECE_BOMB && !c.ground) {
            ExplodeBomb(n);
            continue;
        }
        // A crust at its last hit floods, and is collected like any other
        // piece, so the blast breaks it.
        if (c.ground == 2 || c.ground == 5) c.flow |= FLOW_FLOOD;
        const int result = CollectCell(n);
        c.flow |= FLOW_SPAWN;
        // Only a crab that is really taken loses the game; a hit on its chain or crust gives 2.
        if (kind == PIECE_CRAB && result == 1) lost = true;
    }
    // Runs after all four sides have their flags; a bomb set off in turn has already made its own
    // call.
    FloodFlows(true);
    ripple.Poke(cell, 100.0f);
}
