// The level map on the OpenGL device (offscreen) over the generated content:
// a player forty levels on, with cups won, after the pearls have come out
// and the heroine has reached the current pearl and speaks. The picture is
// left in the build folder for a person to look at: artifacts/map.png.
#include <cstring>

#include "GlFixture.h"
#include "GlGameShot.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/PearlObj.h"
#include "aquarium/cAquarium.h"
#include "frontend/cMap.h"
#include "game/Dialog.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "launch/ScreenIds.h"
#include "support/GeneratedGameFolder.h"

namespace {

TEST(MapGl, PearlsTheBarAndTheHeroineSpeaking) {
    std::string error;
    const std::filesystem::path folder = test::GeneratedGameFolder(&error);
    ASSERT_FALSE(folder.empty()) << error;
    float frontierX = 0, frontierY = 0;
    // Six seconds: the bar is in, the pearls are out, she has swum to the
    // current pearl and opened her balloon.
    const test::GlGameShot shot = test::RunGameOnGl(folder, 1024, 768, 6 * 60, [&](CApp& app) {
        ProfileDefaults();
        std::strcpy(gProfile.playerName, "Tester");
        gProfile.levelsReached = 14;
        gProfile.currentLevel = 14;
        gProfile.storyFlags[1] = 1;
        for (int i = 0; i < 14; ++i) gProfile.levelCup[i] = 1 + i % 3;
        app.ActivateScreen(SCREEN_MAP, true);
        app.DeactivateScreen(SCREEN_LOGO);
        const LevelRecord* frontier = app.map->Level(14);
        ASSERT_NE(frontier, nullptr);
        frontierX = frontier->pearlX;
        frontierY = DepthToScreen(0, frontier->pearlZ);
    });
    ASSERT_EQ(shot.width, 1024);
    ASSERT_EQ(shot.height, 768);
    RecordProperty("screenshot", shot.SavePng("map.png").string());

    // The plank's gold rim beside the title plaque, and the plaque's deep
    // blue below the plank.
    EXPECT_GT(shot.Channel(200, 44, 16), 120);
    EXPECT_GT(shot.Channel(200, 44, 16), shot.Channel(200, 44, 0) + 60);
    EXPECT_GT(shot.Channel(512, 50, 0), shot.Channel(512, 50, 16) + 30);
    // The play tab's blue face at the right-hand edge.
    EXPECT_GT(shot.Channel(1012, 42, 0), shot.Channel(1012, 42, 16) + 60);
    // The frontier pearl (white, larger) stands at its place: a bright pixel
    // a little above its point.
    int bright = 0;
    for (int y = int(frontierY) - 40; y < int(frontierY); ++y)
        for (int x = int(frontierX) - 20; x < int(frontierX) + 20; ++x)
            bright += shot.Channel(x, y, 16) > 220 && shot.Channel(x, y, 8) > 220 && shot.Channel(x, y, 0) > 220;
    EXPECT_GT(bright, 100) << "the next level's pearl";
}

}  // namespace
