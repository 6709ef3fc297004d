#include "MiniGameFixture.h"

#include <cstring>

#include "aquarium/cAquarium.h"
#include "engine/draw/druxTween.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "game/ProfileBlock.h"
#include "game/cGame.h"

namespace {

constexpr const char* kScript =
    "SPRITE RayGlow { RECT = 0, 0, 128, 128 HOTSPOT = 64, 64 }\n"
    "SPRITE RayGlowYellow { RECT = 0, 0, 128, 128 HOTSPOT = 64, 64 }\n"
    "SPRITE aquaParus { RECT = 0, 0, 272, 420 }\n"
    "SPRITE star { RECT = 0, 0, 40, 30 HOTSPOT = 20, 15 }\n"
    "SPRITE shell { RECT = 0, 0, 60, 40 HOTSPOT = 30, 20 }\n"
    "SPRITE oystermini1 { RECT = 0, 0, 112, 70 HOTSPOT = 56, 50 }\n"
    "SPRITE oystermini2 { RECT = 0, 0, 112, 30 HOTSPOT = 56, 15 }\n"
    "ANIMATION oysterminiani { RECT = 0, 0, 112, 70 HOTSPOT = 56, 50 FRAMES = 8 FPS = 35 }\n"
    "ANIMATION aniMeduza { RECT = 0, 0, 48, 48 HOTSPOT = 24, 24 FRAMES = 4 FPS = 10 MODE = LOOP }\n"
    "ANIMATION aniMonet { RECT = 0, 0, 48, 48 HOTSPOT = 24, 24 FRAMES = 4 FPS = 10 MODE = LOOP }\n"
    "ANIMATION seaurchin_blue { RECT = 0, 0, 48, 48 HOTSPOT = 24, 24 FRAMES = 4 FPS = 10 MODE = LOOP }\n"
    "SPRITE scrollBack { RECT = 0, 0, 64, 64 }\n"
    "SPRITE Scroll { RECT = 0, 0, 30, 60 }\n"
    "SPRITE angleBorder { RECT = 0, 0, 24, 24 }\n"
    "SPRITE Border { RECT = 0, 0, 32, 12 }\n"
    "TEXT HelpHint_20 = \"Open two shells\"\n"
    "TEXT HelpHint_30 = \"Find the things\"\n"
    "TEXT HelpHint_31 = \"Use the hint\"\n"
    "TEXT HelpHint_32 = \"Careful\"\n";

}  // namespace

void MiniGameTest::SetUp() {
    ScriptedScene::SetUp();
    std::memset(&gProfile, 0, sizeof gProfile);
    UseScript(kScript);
    drux().ChangeState(DRUX_STATE_FRAMERATE, 60);
    drux().SeedRandom(5);
    gAquarium = new cAquarium();
}

void MiniGameTest::TearDown() {
    delete gAquarium;  // never the game kinds, which the tests own
    gAquarium = nullptr;
    ScriptedScene::TearDown();
}

AquaList& MiniGameTest::Scene() const { return gAquarium->objects; }

void MiniGameTest::DropFromScene(const cGame& game) const {
    for (int i = Scene().Count() - 1; i >= 0; --i)
        if (Scene().Get(i) == &game) Scene().RemoveAt(i);
}

void MiniGameTest::Step(cGame& game, std::initializer_list<sys::Event> events) {
    bool inScene = false;
    for (int i = 0; i < Scene().Count(); ++i) inScene = inScene || Scene().Get(i) == &game;
    if (!inScene) gAquarium->AddObject(&game);
    Frame(events, [&] {
        AdvanceTweens(kFrame);
        gAquarium->Update(kFrame);
        game.Tick(kFrame);
    });
}

void MiniGameTest::Steps(cGame& game, int frames) {
    for (int i = 0; i < frames; ++i) Step(game);
}

void MiniGameTest::Click(cGame& game, float x, float y, int button) {
    const int ix = int(x), iy = int(y);
    Step(game, {test::MouseMove(ix, iy), test::ButtonDown(button, ix, iy)});
    Step(game, {test::ButtonUp(button, ix, iy)});
}

void MiniGameTest::Drag(cGame& game, float fromX, float fromY, float toX, float toY) {
    int x = int(fromX), y = int(fromY);
    Step(game, {test::MouseMove(x, y), test::ButtonDown(1, x, y)});
    for (int i = 1; i <= 8; ++i) {
        x = int(fromX + (toX - fromX) * float(i) / 8.0f);
        y = int(fromY + (toY - fromY) * float(i) / 8.0f);
        Step(game, {test::MouseMove(x, y)});
        Step(game);
    }
    Step(game, {test::ButtonUp(1, int(toX), int(toY))});
}
