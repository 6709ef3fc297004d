// The game running on the OpenGL device (offscreen) on the generated sample
// folder, on a wide desktop: the side pieces cover the bars. A screenshot
// of the last frame is left in the build folder for a person to look at.
#include <filesystem>

#include "GlGameShot.h"
#include "tools/contentgen/content/Content.h"

namespace {

TEST(GameScreenshot, RunningGameOnAWideScreen) {
    const std::filesystem::path folder = std::filesystem::path(TAVRIL_BINARY_DIR) / "artifacts" / "game";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    contentgen::GameFolder game;
    std::string error;
    ASSERT_TRUE(contentgen::BuildGameContent(game, &error)) << error;
    ASSERT_TRUE(game.Write(folder, &error)) << error;

    const test::GlGameShot shot = test::RunGameOnGl(folder, 1280, 720, 30);
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    ASSERT_EQ(shot.pixels.size(), size_t(shot.width) * size_t(shot.height));
    RecordProperty("screenshot", shot.SavePng("game-screenshot.png").string());

    // 4:3 in 1280 x 720 leaves bars of 160 pixels; the side pieces fill them
    // with their deep blue, and their golden rims border the logical screen.
    for (int y : {40, 360, 700}) {
        EXPECT_GT(shot.Channel(20, y, 0), shot.Channel(20, y, 16)) << "left bar at y " << y << " is water blue";
        EXPECT_GT(shot.Channel(1259, y, 0), shot.Channel(1259, y, 16)) << "right bar at y " << y << " is water blue";
        EXPECT_GT(shot.Channel(157, y, 16), 150) << "the left piece's golden rim at y " << y;
        EXPECT_GT(shot.Channel(1122, y, 16), 150) << "the right piece's golden rim at y " << y;
    }
}

}  // namespace
