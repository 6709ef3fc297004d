// The generated puzzle, hidden-object and memory levels: each reads with
// every picture it names declared, and a scripted player wins it through
// the input queue; a memory level's shells that do not match show what
// they hide long enough to be remembered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MiniGameFixture.h"
#include "support/ScriptedPlayer.h"
#include "aquarium/HOGObj.h"
#include "aquarium/OysterMiniObj.h"
#include "engine/draw/druxAnimation.h"
#include "engine/resources/druxResMgr.h"
#include "game/hog/cHOG.h"
#include "game/memory/cMemoryGame.h"
#include "game/puzzle/cPuzzle.h"
#include "support/GeneratedContent.h"

namespace {

// Holds what the three kinds of game share. A test calls Enter to load a level with its scene,
// inspects the objects, lets Win play it to the end with a move source of its own, and then takes
// the game's objects out of the scene before the game object goes out of scope.
class GeneratedMiniGames : public MiniGamePlay<GeneratedContent> {
protected:
    // The base set-up goes first so that these two values are the last word on the profile: the
    // hidden-object tutorial stands on its last step and the memory hints are marked as seen
    // before a game is entered.
    void SetUp() override {
        MiniGamePlay<GeneratedContent>::SetUp();
        gProfile.hogTutorialStep = cHOG::kLastTutorialStep;
        gProfile.memoryHintsShown = 1;
    }
    // As the level screen enters a level: read once for the scene's name,
    // the scene loaded, read again into it.
    void Enter(cGame& game, const char* level) {
        // The scene cannot be loaded earlier, because its name reaches gProfile.levelAquarium
        // through this read.
        game.LoadLevel(level);
        gAquarium->LoadAquarium(gProfile.levelAquarium);
        // A fatal assertion in a helper leaves the helper alone; the test that called it carries
        // on.
        ASSERT_NE(gAquarium->background, nullptr) << level << ": its scene " << gProfile.levelAquarium;
        game.LoadLevel(level);
        int size = 0;
        // Reading the file is just a check that the music exists. The buffer belongs to the caller
        // and goes back through FreeFileData.
        unsigned char* music = drux().ReadWholeFile(gProfile.levelMusic, &size);
        EXPECT_NE(music, nullptr) << level << ": its music " << gProfile.levelMusic;
        drux().FreeFileData(music);
    }
    // Scenery drawn in front of depth z over any part of the rectangle.
    std::string SceneryInFront(float z, float x1, float y1, float x2, float y2) const {
        // Returns a description of the first piece of scenery that covers the rectangle, or an
        // empty string. Callers compare with "", so a failed check prints which piece is in the
        // way and where.
        for (int i = 0; i < Scene().Count(); ++i) {
            const AquaObj* o = Scene().Get(i);
            // A smaller z is nearer to the viewer, and scenery at exactly the same depth does not
            // count as in front.
            if (o->Kind() != AQUA_KIND_STATIC || o->Position().z >= z) continue;
            const AquaExtent e = o->Extent();
            // An object's y is its bottom edge and y grows downwards, so at y 500 with height 120
            // it covers 380 to 500. The comparisons below are strict: a rectangle that ends at 380
            // merely touches it and is clear.
            const float bottom = o->Position().y, top = bottom - e.height;
            if (e.right > x1 && e.left < x2 && bottom > y1 && top < y2)
                return std::string(o->Name() ? o->Name() : "scenery") + " at x " + std::to_string(int(e.left)) + "-" +
                       std::to_string(int(e.right)) + ", y " + std::to_string(int(top)) + "-" +
                       std::to_string(int(bottom)) + ", depth " + std::to_string(int(o->Position().z));
        }
        return "";
    }
    // Plays moves until the game is won; the frames taken, or -1.
    int Win(cGame& game, const std::function<test::PlayerMove()>& next, int maxFrames) {
        // The limit is tested between moves, so a drag begun on the last allowed frame can take
        // the count 17 past it, and a win by that move still counts. A game that is won before any
        // move returns 0, which the callers reject as well by asking for more than 0.
        game.Start();
        int frames = 0;
        while (frames < maxFrames && game.Result() != GAME_RESULT_WON) {
            const test::PlayerMove m = next();
            switch (m.kind) {
            case test::PlayerMove::kClick: Click(game, m.x, m.y); frames += 2; break;
            case test::PlayerMove::kDrag: Drag(game, m.x, m.y, m.toX, m.toY); frames += 18; break;
            case test::PlayerMove::kWheel:
                // Both events go into one frame, the move first, so the pointer is already over
                // the target when the notches arrive.
                Step(game, {test::MouseMove(int(m.x), int(m.y)), test::Wheel(m.notches, int(m.x), int(m.y))});
                ++frames;
                break;
            // Without a move to make, a frame still has to pass: it lets the game's motion go on,
            // and it brings the loop nearer to its limit.
            default: Step(game); ++frames; break;
            }
        }
        return game.Result() == GAME_RESULT_WON ? frames : -1;
    }
};

TEST_F(GeneratedMiniGames, PuzzleLevelsAreWonByPlacingEveryPart) {
    for (const char* level : {"puzzle01", "puzzle02"}) {
        cPuzzle puzzle;
        Enter(puzzle, level);
        // The frame round the picture and the tray, which the puzzle draws
        // at depth 350.
        EXPECT_EQ(SceneryInFront(350.0f, 120, 165, 900, 710), "") << level;
        EXPECT_GE(puzzle.pieceCount, 6) << level;
        ASSERT_EQ(int(puzzle.pieces.size()), puzzle.pieceCount) << level;
        for (const auto& p : puzzle.pieces) EXPECT_NE(p->sprite->Texture(), nullptr) << level << ": every part has its picture";
        // The player may use up to 18000 frames, 300 seconds at 60 a second; the level's own time
        // limit is compared separately below. A loss gives -1, which would pass that comparison,
        // so the check for more than 0 is needed too.
        const int frames = Win(puzzle, [&] { return test::NextPuzzleMove(puzzle); }, 60 * 300);
        EXPECT_GT(frames, 0) << level;
        EXPECT_LT(float(frames) / 60.0f, float(gProfile.timeLimit) / 1000.0f) << level << ": within its time";
        DropFromScene(puzzle);
        // The tween list is global and outlives the puzzle, so it is emptied before the next
        // level. Going from the last index down means that a removal cannot shift entries still to
        // be visited.
        for (int i = gTweens.Count() - 1; i >= 0; --i) RemoveTween(i, false);
    }
}

TEST_F(GeneratedMiniGames, HiddenObjectLevelsHideTenItemsWithPicturesAndAreWon) {
    for (const char* level : {"hog01", "hog02"}) {
        cHOG hog;
        Enter(hog, level);
        // One frame runs before the items' states and boxes are looked at.
        Step(hog);
        const auto items = SceneObjects<HOGObj>(AQUA_KIND_HOG_ITEM);
        int shown = 0;
        for (const HOGObj* item : items) {
            // Items on their way out are not counted, so the minimum of ten below applies to those
            // the player can find.
            if (item->state == HOGOBJ_STATE_REMOVE) continue;
            ++shown;
            EXPECT_LT(item->box.x1, item->box.x2) << level << ": " << item->name << " has a picture";
            EXPECT_LT(item->box.x2, float(cHOG::kPanelShownX)) << level << ": " << item->name << " clear of the sail";
            EXPECT_GT(item->box.y1, 70.0f) << level << ": " << item->name << " clear of the top bar";
            // The test area is a patch of 2 x 2 pixels round the middle: for a box from x 100 to
            // 160 it runs from 129 to 131. Scenery may cover the rest of the item.
            const float cx = (item->box.x1 + item->box.x2) / 2, cy = (item->box.y1 + item->box.y2) / 2;
            EXPECT_EQ(SceneryInFront(item->z, cx - 1, cy - 1, cx + 1, cy + 1), "")
                << level << ": " << item->name << " may hide behind scenery, but not its middle";
        }
        EXPECT_GE(shown, 10) << level;
        EXPECT_GE(hog.list.Size(), 10) << level;
        EXPECT_GT(Win(hog, [&] { return test::NextHogMove(hog, Scene()); }, 60 * 120), 0) << level;
        // The scripted player must win without a single miss, so a click that lands on something
        // other than its item fails the level even if the game is won.
        EXPECT_EQ(hog.misclicks, 0) << level;
        DropFromScene(hog);
    }
}

TEST_F(GeneratedMiniGames, MemoryLevelsPairEveryItemAndAreWon) {
    for (const char* level : {"memory01", "memory02"}) {
        cMemoryGame memory;
        Enter(memory, level);
        // Indexed directly by item number 1 to 8, so slot 0 stays unused. The two assertions in
        // the loop stop the test before a number outside that range could index the array.
        int kinds[9] = {};
        int shells = 0;
        for (const OysterMiniObj* s : SceneObjects<OysterMiniObj>(AQUA_KIND_OYSTER_MINI)) {
            if (s->state == OYSTERMINI_STATE_LEAVE || s->GetItem() == -1) continue;
            ASSERT_GE(s->GetItem(), 1);
            ASSERT_LE(s->GetItem(), 8);
            ++kinds[s->GetItem()];
            ++shells;
            // The area reaches above the shell's box by 40 pixels times its scale, so a shell at
            // scale 0.5 needs 20 clear pixels over it.
            EXPECT_EQ(SceneryInFront(s->z, s->box.x1, s->box.y1 - 40.0f * s->scale, s->box.x2, s->box.y2), "")
                << level << ": the shell at " << s->x << ", " << s->z;
            EXPECT_LT(s->box.y2, 768.0f) << level << ": the shell at " << s->x << ", " << s->z << " shows whole";
            EXPECT_NE(gResMgr->AnimationByName(cMemoryGame::DefaultItemAnimation(s->GetItem())), nullptr)
                << level << ": kind " << s->GetItem();
        }
        EXPECT_GE(shells, 8) << level;
        // Zero passes as even, so a level need not use all the kinds; an odd count would leave a
        // shell without a partner.
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(kinds[k] % 2, 0) << level << ": kind " << k;
        EXPECT_EQ(kinds[3] && kinds[5], false) << level << ": kinds 3 and 5 look alike";
        EXPECT_GT(Win(memory, [&] { return test::NextMemoryMove(memory, Scene()); }, 60 * 120), 0) << level;
        DropFromScene(memory);
    }
}

// Played as a player who does not know yet what the shells hide: the first
// shell opened, then one of another kind; both items stay in full sight
// together for a second before the shells have closed again.
TEST_F(GeneratedMiniGames, MemoryShellsThatDoNotMatchShowTheirItemsLongEnoughToRemember) {
    for (const char* level : {"memory01", "memory02"}) {
        cMemoryGame memory;
        Enter(memory, level);
        memory.Start();
        std::vector<OysterMiniObj*> shells;
        for (OysterMiniObj* s : SceneObjects<OysterMiniObj>(AQUA_KIND_OYSTER_MINI))
            if (s->state != OYSTERMINI_STATE_LEAVE) shells.push_back(s);
        ASSERT_GE(shells.size(), 2u) << level;
        auto atRest = [&] {
            for (const OysterMiniObj* s : shells)
                if (s->state != OYSTERMINI_STATE_CLOSED) return false;
            return true;
        };
        // Clicks have to wait until the shells are closed. The wait ends after 300 frames at the
        // latest, so the state is asserted again afterwards.
        for (int i = 0; i < 300 && !atRest(); ++i) Step(memory);
        ASSERT_TRUE(atRest()) << level;
        OysterMiniObj* first = shells.front();
        OysterMiniObj* other = nullptr;
        // Takes the first shell whose item differs from that of the first one; once found, the
        // null test keeps later shells from replacing it.
        for (OysterMiniObj* s : shells)
            if (!other && s->GetItem() != first->GetItem()) other = s;
        ASSERT_NE(other, nullptr) << level;
        for (const OysterMiniObj* s : {first, other})
            Click(memory, (s->box.x1 + s->box.x2) / 2.0f, (s->box.y1 + s->box.y2) / 2.0f);
        auto closed = [&] {
            return first->state == OYSTERMINI_STATE_CLOSED && other->state == OYSTERMINI_STATE_CLOSED;
        };
        int together = 0, frames = 0;
        // Starts right after the second click. Had the clicks opened nothing, both shells would
        // still be closed, the loop would not run, and the count of 0 would fail the last check.
        // The limit of 600 frames covers shells that never close.
        while (frames < 600 && !closed()) {
            Step(memory);
            ++frames;
            // Counts frames in which both items are fully out at once; frames in which either is
            // still rising or sinking do not help the player compare them.
            if (first->ItemShown() == 1.0f && other->ItemShown() == 1.0f) ++together;
        }
        EXPECT_TRUE(closed()) << level << ": a pair that does not match closes";
        // An item number of -1 marks a shell without an item, so this tells a closed mismatch from
        // a pair that was taken.
        EXPECT_TRUE(first->GetItem() != -1 && other->GetItem() != -1) << level << ": and keeps its items";
        EXPECT_GE(float(together) * kStep, 1.0f) << level << ": both items in full sight, " << together << " frames of "
                                                 << frames << " until both had closed";
        DropFromScene(memory);
    }
}

TEST_F(GeneratedMiniGames, EveryPictureAndTextTheGamesNameIsDeclared) {
    for (const char* sprite : {"scrollBack", "Scroll", "angleBorder", "Border", "aquaParus", "RayGlowYellow",
                               "RayGlow", "oystermini1", "oystermini2"})
        EXPECT_NE(gResMgr->SpriteByName(sprite), nullptr) << sprite;
    // The lid is asserted first because its frame count is read through the pointer.
    const druxAnimation* lid = gResMgr->AnimationByName("oysterminiani");
    ASSERT_NE(lid, nullptr);
    EXPECT_GE(lid->play.frameCount, 8);
    EXPECT_NE(gResMgr->FontByName("arial_pro"), nullptr);
    // A text counts as declared when the lookup gives something other than an empty string, so a
    // declared but empty text fails here as well.
    for (const char* text : {"HelpHint_20", "HelpHint_30", "HelpHint_31", "HelpHint_32"})
        EXPECT_STRNE(gResMgr->TextByName(text), "") << text;
}

}  // namespace
