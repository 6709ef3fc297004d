/*
 * Builds just enough game data for the level map to run, starts the application on it and plays it
 * through queued input. SetUp fills the scratch folder, then mounts it and creates the global
 * resource manager and aquarium. Start builds the application and enters the map, so a test that
 * wants its own level list writes it between the two. After that Frames drives everything: the
 * mouse and key helpers queue events and run a few frames, and the reading helpers then look at
 * the balloon and the scene's pearls.
 */
#include "MapFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "aquarium/DepthToScreen.h"
#include "aquarium/cAquarium.h"
#include "engine/platform/TickCount.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/UnlockCode.h"
#include "game/Button.h"
#include "game/Dialog.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cjGame.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/ResourceScript.h"
#include "support/ScenePearls.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The bar's pictures in the sizes the game's have: their sizes are the
// buttons' hit rectangles.
struct BarSprite {
    const char* name;
    int w, h;
    float hotX, hotY;
};
// MapGuiTest's points depend on these numbers: with Menu 72 wide and its hot spot at x 0, a click
// at x 72 hits and one at 73 misses.
const BarSprite kBarSprites[] = {
    {"guiButtonPlayN", 72, 72, 72, 36},    {"guiButtonPlayHi", 72, 72, 72, 36},
    {"guiButtonMenuN", 72, 72, 0, 36},     {"guiButtonMenuHi", 72, 72, 0, 36},
    {"guiButtonNewGameN", 40, 40, 0, 0},   {"guiButtonNewGameHi", 40, 40, 0, 0},
    {"guiButtonAchieveN", 40, 40, 0, 0},   {"guiButtonAchieveHi", 40, 40, 0, 0},
    {"guiButtonSettingsN", 40, 40, 0, 0},  {"guiButtonSettingsHi", 40, 40, 0, 0},
    {"guiButtonHelpN", 40, 40, 0, 0},      {"guiButtonHelpHi", 40, 40, 0, 0},
    {"guiButtonOk1", 84, 38, 0, 0},        {"guiButtonOk2", 84, 38, 0, 0},
    {"guiButtonYes1", 84, 40, 0, 0},       {"guiButtonYes2", 84, 40, 0, 0},
    {"guiButtonNo1", 84, 40, 0, 0},        {"guiButtonNo2", 84, 40, 0, 0},
    {"guiButtonTimed1", 110, 40, 0, 0},    {"guiButtonTimed2", 110, 40, 0, 0},
    {"guiButtonUntimed1", 110, 40, 0, 0},  {"guiButtonUntimed2", 110, 40, 0, 0},
    {"guiDialog", 460, 180, 0, 170},
};

// Pads to at least two digits, as the script's keys need: 3 with "LevelName_" gives
// "LevelName_03", 80 gives "LevelName_80".
std::string NumberedKey(const char* prefix, int n) {
    char key[64];
    std::snprintf(key, sizeof key, "%s%02d", prefix, n);
    return key;
}

}  // namespace

void MapScreen::SetUp() {
    contentgen::ResourceScript script("map.zev");
    const std::vector<uint8_t> png = contentgen::Image(64, 64, 0xFFFFFFFFu).EncodePng();
    folder_.Write("blank.png", std::string(png.begin(), png.end()));
    script.Texture({"blank", "blank.png"});
    for (const BarSprite& b : kBarSprites) {
        contentgen::SpriteDecl s;
        s.name = b.name;
        // One blank picture serves every sprite, since only the declared size and hot spot matter
        // here.
        s.texture = "blank";
        s.w = float(b.w);
        s.h = float(b.h);
        s.hotX = b.hotX;
        s.hotY = b.hotY;
        script.Sprite(s);
    }
    for (const char* key : {"MapDialog_ContinueSavedGame", "MapDialog_HiIAmVenka", "MapDialog_Timeless",
                            "MapDialog_TimelessWarn", "MapDialog_SeeTheAchievements", "Emptily"})
        script.Text(key, key);
    // One set of texts for each level of the default list; a longer list would need this bound
    // raised too.
    for (int n = 1; n <= 80; ++n) {
        for (const char* prefix : {"MapDialog_Before_Level_", "MapDialog_After_Level_", "LevelName_"})
            script.Text(NumberedKey(prefix, n), NumberedKey(prefix, n));
    }
    folder_.Write("map.zev", script.Source());
    folder_.Write("aquariums.ovx", "AQUARIUM \"map\" 1100 { }\n");
    WriteLevelList(LevelListOf(80));

    backend().SetDesktopSize(1024, 768);
    drux().ChangeState(DRUX_STATE_FRAMERATE, 60);  // as the application runs: the clock moves 16 ms a frame
    drux().MountSource(folder_.Path().string().c_str(), false);
    ASSERT_TRUE(drux().OpenPlatform());
    gResMgr = new druxResMgr("map.zev");
    gAquarium = new cAquarium();
    gAquariumScale = 1100.0f;
    gPearlTimer = 0.0f;
    // These globals outlive a test, so they are put back here to keep one test's unlocks and
    // profile out of the next.
    std::memset(gUnlockKeys, 0, sizeof gUnlockKeys);
    ProfileDefaults();
    gSave.currentSlot = -1;  // nothing is saved
}

void MapScreen::TearDown() {
    gAquarium->Clear();
    app_.reset();
    standIns_.clear();
    delete gAquarium;
    gAquarium = nullptr;
    delete gResMgr;
    gResMgr = nullptr;
    drux().UnmountAllSources();
}

void MapScreen::WriteLevelList(const std::string& text) const { folder_.Write("level_list.txt", text + "\n"); }

// Ids and files count from 1, places from 0. For i = 12 the entry is level "13" with file "m13"
// and its pearl at x 100 + 80 * 2 = 260, z 40 + 60 * 1 = 100.
std::string LevelListOf(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        const int x = 100 + 80 * (i % 10), z = 40 + 60 * (i / 10);
        s += "LEVEL \"" + std::to_string(i + 1) + "\" { GAME MATH3 \"m" + std::to_string(i + 1) + "\" PEARL " +
             std::to_string(x) + " " + std::to_string(z) + " }\n";
    }
    return s;
}

void MapScreen::Start() {
    app_ = std::make_unique<CApp>();
    app_->CreateDialogs();
    // Each screen has its own allocation, so the pointers handed out stay good when the vector
    // grows.
    auto standIn = [this](int id) {
        standIns_.push_back(std::make_unique<StandInScreen>());
        app_->AddScreen(standIns_.back().get(), id);
        return standIns_.back().get();
    };
    menu_ = standIn(SCREEN_MAINMENU);
    options_ = standIn(SCREEN_OPTIONS);
    comics_[0] = standIn(SCREEN_HOGINTRO);
    comics_[1] = standIn(SCREEN_BRIEFING1);
    comics_[2] = standIn(SCREEN_BRIEFING2);
    app_->game = new cjGame();
    app_->AddScreen(app_->game, SCREEN_GAME);
    app_->map = map_ = new cMap();
    app_->AddScreen(map_, SCREEN_MAP);
    app_->ActivateScreen(SCREEN_MAP, true);
}

int MapScreen::Frames(int limit, const std::function<bool()>& until) {
    return test::RunFrames(drux(), limit, [&] {
        app_->Update(kFrame);
        app_->Draw();
        // Asked after the draw, so the condition sees the finished frame. With no condition given,
        // this is false and the full limit runs.
        return until && until();
    });
}

// A condition that already holds costs no frame. It is asked again after the run, so it must not
// change anything itself. A failure leaves only this function; the calling test carries on.
void MapScreen::WaitFor(const std::string& what, const std::function<bool()>& until, int limit) {
    if (until()) return;
    Frames(limit, until);
    ASSERT_TRUE(until()) << "waited in vain for: " << what;
}

void MapScreen::Click(float x, float y) {
    const uint32_t t = DruxTickCount();
    backend().QueueEvent(t, test::MouseMove(int(x), int(y)));
    backend().QueueEvent(t, test::ButtonDown(1, int(x), int(y)));
    // At 16 ms a frame, 40 ms falls after the second frame and before the third, so press and
    // release are seen apart. The five frames cover 80 ms, enough to take in both.
    backend().QueueEvent(t + 40, test::ButtonUp(1, int(x), int(y)));
    Frames(5);
}

void MapScreen::ClickButton(const Button& button) { Click(button.x, button.y); }

// All three events carry the same time, unlike Click's, so no frame passes between press and
// release.
void MapScreen::Tap(float x, float y) {
    const uint32_t t = DruxTickCount();
    backend().QueueEvent(t, test::MouseMove(int(x), int(y)));
    backend().QueueEvent(t, test::ButtonDown(1, int(x), int(y)));
    backend().QueueEvent(t, test::ButtonUp(1, int(x), int(y)));
    Frames(5);
}

void MapScreen::Key(int vk) {
    const uint32_t t = DruxTickCount();
    backend().QueueEvent(t, test::KeyDown(vk));
    backend().QueueEvent(t + 20, test::KeyUp(vk));
    Frames(3);
}

std::string MapScreen::Said() const { return BalloonOpen() ? map_->balloon->text : ""; }

// A balloon still opening or closing counts as open, so Said also returns its text then.
bool MapScreen::BalloonOpen() const { return map_->balloon->state != DIALOG_STATE_HIDDEN; }

// Sorting makes the result independent of the scene's object order. A pearl of level index 3 with
// scale 0.6, where the depth scale is 0.5, and frame 2 reads "3:1.2:2".
std::string MapScreen::Pearls() const {
    std::vector<const PearlObj*> pearls;
    for (const AquaObj* o : gAquarium->objects)
        if (const auto* p = dynamic_cast<const PearlObj*>(o)) pearls.push_back(p);
    std::sort(pearls.begin(), pearls.end(), [](auto* a, auto* b) { return a->levelIndex < b->levelIndex; });
    std::string out;
    for (const PearlObj* p : pearls) {
        float depthScale = 1.0f;
        DepthToScreen(0.0f, p->z, &depthScale);
        char entry[32];
        std::snprintf(entry, sizeof entry, "%d:%.1f:%d", p->levelIndex, p->scale / depthScale, p->statusFrame);
        out += out.empty() ? entry : std::string(" ") + entry;
    }
    return out;
}

const PearlObj* MapScreen::PearlOf(int index) const { return test::PearlOfLevel(index); }
