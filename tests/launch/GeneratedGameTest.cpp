// The whole start-up on the generated sample folder, on the headless
// backend: the sources are mounted, the main script read, the player files
// read and their options applied, and every frame draws the cursor at the
// pointer and the two side pieces over the bars; shutting down saves the
// player and gives back every resource and platform reference.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "aquarium/cAquarium.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/RecordFile.h"
#include "game/SaveBlock.h"
#include "launch/AppGlobals.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"
#include "support/HeadlessEngine.h"
#include "tools/contentgen/content/Content.h"

namespace {

// The application, with each frame's quads kept as the recorder saw them.
class ObservedApp : public CApp {
public:
    // The backend is only borrowed: it belongs to the fixture and has to outlive the application.
    explicit ObservedApp(sys::HeadlessBackend& backend) : backend_(backend) {}
    // The logo and loading screens hide the game's own cursor: a run that
    // looks at it starts at the main menu.
    bool Startup() override {
        // The base start-up goes first, since the switch of screens below works on what it has set
        // up. A failed start returns before any screen is touched.
        if (!CApp::Startup()) return false;
        if (startAtMenu) {
            DeactivateScreen(SCREEN_LOGO);
            ActivateScreen(SCREEN_MAINMENU, true);
        }
        return true;
    }
    // Keeps only the newest frame: the recorder is emptied before the base class draws, and the
    // list is rebuilt from what was drawn. After Run returns, lastFrame therefore holds the final
    // frame, in drawing order.
    bool Draw() override {
        sys::RecordingDevice* rec = backend_.Recorder();
        if (rec) rec->ForgetRecord();
        const bool result = CApp::Draw();
        lastFrame.clear();
        if (rec)
            for (const auto& d : rec->Draws())
                for (size_t i = 0; d.kind == DRUX_PRIM_QUADS && i + 3 < d.vertices.size(); i += 4) {
                    // Four vertices make one quad, and the loop bound drops an incomplete tail: of
                    // 10 vertices, the groups at 0 and 4 are kept and the last two ignored. Other
                    // primitive kinds end the loop at once.
                    QuadRecord q{};
                    for (int c = 0; c < 4; ++c) q.v[c] = d.vertices[i + size_t(c)];
                    q.texture = d.texture;
                    lastFrame.push_back(q);
                }
        // A set, so its size counts the different animation frames shown and not the frames drawn.
        if (cursor) cursorFrames.insert(cursor->play.currentFrame);
        resourcesSeen = gResMgr == ResourceManager() && gResMgr != nullptr;
        ++frames;
        return result;
    }
    // Read during Startup, so it has to be set before Run is called.
    bool startAtMenu = false;
    std::vector<QuadRecord> lastFrame;
    std::set<int> cursorFrames;
    bool resourcesSeen = false;
    int frames = 0;

private:
    sys::HeadlessBackend& backend_;
};

class GeneratedGame : public HeadlessEngine {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavril-game-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string with a unique ending, which is why
        // the pattern is a writable string and not a literal.
        root_ = ::mkdtemp(pattern.data());
        contentgen::GameFolder game;
        std::string error;
        ASSERT_TRUE(contentgen::BuildGameContent(game, &error)) << error;
        ASSERT_TRUE(game.Check().empty());
        ASSERT_TRUE(game.Write(root_, &error)) << error;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);  // the game runs in its folder
        // The player files go to a folder of the test's own.
        setenv("XDG_DATA_HOME", (root_ / "appdata").c_str(), 1);
        // These two blocks are globals of the process, so values left by an earlier test would
        // pass for loaded ones.
        std::memset(&gSave, 0, sizeof gSave);
        std::memset(&gProfile, 0, sizeof gProfile);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        // The working directory is moved out of the folder before the folder is deleted. The
        // error_code form of remove_all keeps a failed clean-up from throwing.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    std::filesystem::path root_, previous_;
};

// Quads are in drawing order, so a larger index lies on top. With a shared texture the first match
// is returned, and -1 means that nothing used it.
int FindQuad(const std::vector<QuadRecord>& quads, TextureHandle texture) {
    for (size_t i = 0; i < quads.size(); ++i)
        if (quads[i].texture == texture) return int(i);
    return -1;
}

TEST_F(GeneratedGame, StartsDrawsCursorAndSidePiecesAndShutsDownInOrder) {
    // What an earlier start-up in this process left goes first, so the
    // count below is this run's alone.
    delete gAquarium;
    gAquarium = nullptr;
    delete gMusicMgr;
    gMusicMgr = nullptr;
    const int refsBefore = gDruxRefCount;
    const uint32_t start = backend().Ticks();
    // Times are absolute ticks, hence the offset from start. The pointer moves early enough for
    // the final frame to show it, and the close request after 1000 ticks ends the run; more than
    // 50 frames by then means under 20 ticks each.
    backend().QueueEvent(start + 100, test::MouseMove(300, 200));
    backend().QueueCloseAt(start + 1000);

    auto* app = new ObservedApp(backend());
    app->startAtMenu = true;
    ASSERT_TRUE(app->Run(nullptr, "Tavril"));
    EXPECT_GT(app->frames, 50);
    EXPECT_TRUE(app->resourcesSeen) << "gResMgr is the engine's resource manager while the game runs";
    EXPECT_NE(gMusicMgr, nullptr);
    ASSERT_NE(app->cursor, nullptr) << "mainCursor from the generated script";
    ASSERT_NE(app->leftEar, nullptr);
    ASSERT_NE(app->rightEar, nullptr);
    EXPECT_GE(app->cursorFrames.size(), 8u) << "the cursor animation plays round";
    EXPECT_TRUE(app->cursor->play.playing);

    const auto& quads = app->lastFrame;
    const int cursorAt = FindQuad(quads, app->cursor->Texture());
    const int leftAt = FindQuad(quads, app->leftEar->Texture());
    ASSERT_GE(cursorAt, 0) << "the cursor is drawn";
    ASSERT_GE(leftAt, 0) << "the side pieces are drawn";
    const QuadRecord& c = quads[size_t(cursorAt)];
    // The pointer is at (300, 200) and the hot spot at (2, 3), which puts the corner at (298,
    // 197). The opposite corner at x 330 makes the cursor 32 wide.
    EXPECT_EQ(c.v[0].x, 298.0f) << "at the pointer, less the hot spot";
    EXPECT_EQ(c.v[0].y, 197.0f);
    EXPECT_EQ(c.v[2].x, 330.0f);
    // Both pieces share one texture: the left comes first, then the right.
    ASSERT_EQ(size_t(leftAt) + 2, quads.size()) << "the side pieces are drawn last, over everything";
    EXPECT_GT(leftAt, cursorAt);
    const QuadRecord& l = quads[size_t(leftAt)];
    const QuadRecord& r = quads[size_t(leftAt) + 1];
    EXPECT_EQ(r.texture, l.texture);
    // Each piece is 192 wide and touches the logical screen: -192 to 0 on the left, 1024 to 1216
    // on the right. Coordinates outside 0..1024 are what puts them over the bars.
    EXPECT_EQ(l.v[0].x, -192.0f) << "the left piece lies left of the logical screen";
    EXPECT_EQ(l.v[2].x, 0.0f);
    EXPECT_EQ(l.v[2].y, 768.0f);
    EXPECT_EQ(r.v[0].x, 1024.0f) << "the right piece lies right of it";
    EXPECT_EQ(r.v[2].x, 1216.0f);
    // Mirroring is done by swapping the texture's u values: the left edge of the right piece uses
    // the u of the left piece's right edge, and the other way round.
    EXPECT_EQ(r.v[0].u, l.v[1].u) << "the right piece is the left one mirrored";
    EXPECT_EQ(r.v[1].u, l.v[0].u);

    // Deleting the application is the shut-down itself, so the checks on globals, window and
    // reference count only make sense from here on.
    delete app;
    EXPECT_EQ(gApp, nullptr);
    EXPECT_EQ(gResMgr, nullptr) << "the resource manager went with the engine";
    EXPECT_FALSE(drux().HasWindow());
    // Only the music manager and the aquarium scene, which live to the end
    // of the process, still hold a platform reference: every resource gave
    // its own back, and the scene is empty.
    ASSERT_NE(gAquarium, nullptr);
    EXPECT_EQ(gAquarium->objects.Count(), 0);
    EXPECT_EQ(gDruxRefCount, refsBefore + 2);
    delete gMusicMgr;
    gMusicMgr = nullptr;
    delete gAquarium;
    gAquarium = nullptr;
    // With the last two holders deleted the count is back at its starting value, so a reference
    // leaked anywhere in the run would show here.
    EXPECT_EQ(gDruxRefCount, refsBefore);
}

// Run has returned but the application still exists, so the resource manager and the engine can
// still be used. Starting "about" gives a second channel while the one of "menu" still counts.
TEST_F(GeneratedGame, MusicPlaysByNameOnceStarted) {
    backend().QueueCloseAt(backend().Ticks() + 300);
    auto* app = new ObservedApp(backend());
    ASSERT_TRUE(app->Run(nullptr, "Tavril"));
    ASSERT_NE(gMusicMgr, nullptr);
    gMusicMgr->Play("menu", 1, 6.0f);
    EXPECT_TRUE(drux().IsMusicPlaying(gResMgr->MusicByName("menu")));
    gMusicMgr->Play("about", 1, 6.0f);
    EXPECT_EQ(gMusicMgr->ChannelCount(), 2);
    delete app;
    delete gMusicMgr;
    gMusicMgr = nullptr;
}

// Matches the XDG_DATA_HOME set in SetUp, with the game's own folder name below it.
std::filesystem::path PlayerFolder(const std::filesystem::path& root) { return root / "appdata" / "Tavril2"; }

// A file that can't be opened gives an empty string, which the size checks of the callers then
// reject.
std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(GeneratedGame, FirstStartHasRecordsToBeatAndSavesNothingWithoutAPlayer) {
    backend().QueueCloseAt(backend().Ticks() + 200);
    auto* app = new ObservedApp(backend());
    ASSERT_TRUE(app->Run(nullptr, "Tavril"));
    // Slot -1 stands for no player, and it is what keeps the shut-down below from saving.
    EXPECT_EQ(gSave.currentSlot, -1);
    EXPECT_STREQ(gProfile.playerName, "") << "for the first-run name entry";
    EXPECT_EQ(gProfile.playerLife, 20) << "from the generated settings.txt";
    EXPECT_EQ(gProfile.playerMana, 10);
    for (int i = 0; i < kTopTenCount; ++i) {
        EXPECT_GT(gSave.top10Score[i], 0) << i;
        EXPECT_STRNE(gSave.top10Name[i], "") << i;
        if (i > 0) {
            EXPECT_LT(gSave.top10Score[i], gSave.top10Score[i - 1]) << "highest first";
        }
    }
    for (int i = 0; i < kLevelCount; ++i) {
        EXPECT_GT(gSave.bestTime[i], 0.0f) << "a zero best time could never be beaten: level " << i;
        EXPECT_GT(gSave.bestScore[i], 0) << i;
        EXPECT_STRNE(gSave.bestTimeName[i], "") << i;
        EXPECT_STRNE(gSave.bestScoreName[i], "") << i;
    }
    EXPECT_STRNE(gResMgr->TextByName("Emptily"), "");
    EXPECT_TRUE(app->cursorFrames.size() > 1) << "the own cursor is on for a new player";
    delete app;
    // is_empty throws for a missing path, so this also requires that the start created the folder.
    EXPECT_TRUE(std::filesystem::is_empty(PlayerFolder(root_))) << "no player yet: nothing saved";
    delete gMusicMgr;
    gMusicMgr = nullptr;
}

TEST_F(GeneratedGame, PlayerOptionsAppliedAtStartAndThePlayerSavedAtShutDown) {
    SaveBlock save{};
    // The block is built by hand with its magic and both format numbers. The magic is copied as
    // exactly 8 bytes, without relying on a terminator.
    std::memcpy(save.magic, kSaveMagic, 8);
    save.format1 = kRecordFormat1;
    save.format2 = kRecordFormat2;
    save.currentSlot = 2;
    gSave = save;
    ProfileDefaults();
    // Name and options are set after the defaults, which would otherwise overwrite them.
    std::strcpy(gProfile.playerName, "Marina");
    gProfile.fullScreen = 0;
    gProfile.customCursor = 0;
    gProfile.musicVolume = 0.25f;
    gProfile.soundVolume = 0.5f;
    SaveAll();
    // With memory cleared after saving, the name and options seen after the start can only have
    // come from the files.
    std::memset(&gSave, 0, sizeof gSave);
    std::memset(&gProfile, 0, sizeof gProfile);
    // What a game killed while saving left, beside a file of the player's own.
    const pid_t ended = fork();
    // The child exits at once and is reaped below, which yields a process id that belonged to a
    // real process and is no longer running. _exit skips the exit handlers and stream buffers
    // copied from the test process.
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::filesystem::path leftover = PlayerFolder(root_) / TemporaryName("User_2.dat", ended, 7);
    std::ofstream(leftover) << "half a profile";
    // Shares the folder with the leftover but doesn't have its name pattern, so the clean-up must
    // leave it alone.
    std::ofstream(PlayerFolder(root_) / "notes.tmp") << "the player's";

    const uint32_t start = backend().Ticks();
    backend().QueueEvent(start + 100, test::MouseMove(300, 200));
    backend().QueueCloseAt(start + 500);
    auto* app = new ObservedApp(backend());
    ASSERT_TRUE(app->Run(nullptr, "Tavril"));
    EXPECT_FALSE(std::filesystem::exists(leftover)) << "removed at start-up";
    EXPECT_TRUE(std::filesystem::exists(PlayerFolder(root_) / "notes.tmp"));
    EXPECT_STREQ(gProfile.playerName, "Marina");
    EXPECT_EQ(drux().QueryState(DRUX_STATE_FULLSCREEN), 0);
    EXPECT_EQ(drux().QueryState(DRUX_STATE_HIDECURSOR), 0) << "the system cursor shows instead";
    EXPECT_EQ(drux().MusicMasterVolume(), 0.25f);
    EXPECT_EQ(drux().SoundMasterVolume(), 0.5f);
    ASSERT_NE(app->cursor, nullptr);
    // The cursor object still exists, as asserted above, so -1 means that it was not drawn and not
    // that it failed to load.
    EXPECT_EQ(FindQuad(app->lastFrame, app->cursor->Texture()), -1) << "no own cursor when the player chose none";
    EXPECT_GE(FindQuad(app->lastFrame, app->leftEar->Texture()), 0);

    gProfile.totalScore = 4321;  // as a level would
    // Removed while the game is up, so finding it again after the delete proves that the shut-down
    // wrote it. The score was changed only in memory for the same reason.
    std::filesystem::remove(PlayerFolder(root_) / "user.cfg");
    delete app;
    EXPECT_EQ(FileBytes(PlayerFolder(root_) / "user.cfg").size(), sizeof(SaveBlock));
    ProfileBlock saved{};
    const std::string bytes = FileBytes(PlayerFolder(root_) / "User_2.dat");
    // The size is asserted before the bytes are copied over the struct, since a short file would
    // make memcpy read past the string.
    ASSERT_EQ(bytes.size(), sizeof saved);
    std::memcpy(&saved, bytes.data(), sizeof saved);
    EXPECT_EQ(saved.totalScore, 4321) << "saved at shut-down";
    delete gMusicMgr;
    gMusicMgr = nullptr;
}

// The slot is set to a valid number, so a shut-down that looked only at the slot would save. The
// delete after a failed Run must not even create the player folder.
TEST_F(GeneratedGame, ARunThatNeverStartedWritesNoPlayerFiles) {
    backend().SetWindowOpenFails(true);
    gSave.currentSlot = 1;  // whatever is in memory is not what the files hold
    auto* app = new ObservedApp(backend());
    EXPECT_FALSE(app->Run(nullptr, "Tavril"));
    delete app;
    EXPECT_FALSE(std::filesystem::exists(PlayerFolder(root_)));
}

}  // namespace
