// The map's bar: its slide in and out, which button the mouse is over
// (their hit rectangles come from the highlighted pictures' sizes), clicks,
// and the hint box growing while a button is hovered.
#include "MapFixture.h"
#include "frontend/MapGui.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Bar : public MapScreen {
protected:
    // Frames of the bar alone, with the platform's input.
    int Run(MapGui& bar, int limit, const std::function<bool()>& until = {}) {
        return test::RunFrames(drux(), limit, [&] {
            bar.Update(kFrame);
            return until && until();
        });
    }
};

TEST_F(Bar, SlidesInQuicklyAndOutSlowlyAnsweringOnlyAtRest) {
    MapGui bar;
    EXPECT_EQ(bar.offset, -100.0f);
    bar.Hide();
    EXPECT_FALSE(bar.moving) << "hidden already";
    bar.Show();
    EXPECT_TRUE(bar.moving);
    EXPECT_FALSE(bar.IsShown());
    const int in = Run(bar, 600, [&] { return bar.IsShown(); });
    EXPECT_EQ(bar.offset, 0.0f);
    EXPECT_GT(in, 10);
    EXPECT_LT(in, 30) << "about a third of a second";

    backend().QueueEventNow(test::MouseMove(1000, 42));
    bar.Hide();
    const int out = Run(bar, 600, [&] { return !bar.moving; });
    EXPECT_EQ(bar.offset, -100.0f);
    EXPECT_GT(out, in) << "it leaves slower than it comes";
    EXPECT_FALSE(bar.buttons[MapGui::PLAY].hovered) << "not while moving";
}

TEST_F(Bar, TheMouseFindsEachButtonInItsRectangle) {
    MapGui bar;
    bar.Show();
    Run(bar, 600, [&] { return bar.IsShown(); });
    struct Case {
        int x, y;
        int result;  // of a click there
    };
    const Case cases[] = {
        {1000, 42, MAPGUI_PLAY},     {953, 7, MAPGUI_PLAY},      {1000, 79, MAPGUI_NONE},
        {30, 70, MAPGUI_MENU},       {72, 42, MAPGUI_MENU},      {73, 42, MAPGUI_NONE},
        {82, 83, MAPGUI_NEWGAME},    {70, 75, MAPGUI_MENU},  // both: Menu comes first
        {940, 83, MAPGUI_ACHIEVE},   {914, 33, MAPGUI_SETTINGS}, {108, 33, MAPGUI_HELP},
        {108, 54, MAPGUI_NONE},      {512, 300, MAPGUI_NONE},
    };
    for (const Case& c : cases) {
        backend().QueueEventNow(test::MouseMove(c.x, c.y));
        backend().QueueEventNow(test::ButtonDown(1, c.x, c.y));
        Run(bar, 1);
        EXPECT_EQ(bar.GetResult(), MAPGUI_NONE) << "a press is no click";
        backend().QueueEventNow(test::ButtonUp(1, c.x, c.y));
        Run(bar, 1);
        EXPECT_EQ(bar.GetResult(), c.result) << c.x << "," << c.y;
        Run(bar, 1);
        EXPECT_EQ(bar.GetResult(), MAPGUI_NONE) << "a click counts in its frame only";
    }
}

TEST_F(Bar, TheHintGrowsWhileAButtonIsHoveredAndTheCornerGlowsFollow) {
    MapGui bar;
    bar.Show();
    Run(bar, 600, [&] { return bar.IsShown(); });
    backend().QueueEventNow(test::MouseMove(1000, 42));
    Run(bar, 16);  // a quarter of a second and a frame
    EXPECT_FLOAT_EQ(bar.tooltipFactor, 1.0f);
    EXPECT_NEAR(bar.playGlow, 16 * 2 * kFrame, 1e-3f);
    EXPECT_EQ(bar.menuGlow, 0.0f);
    backend().QueueEventNow(test::MouseMove(512, 400));
    Run(bar, 8);
    EXPECT_NEAR(bar.tooltipFactor, 1.0f - 8 * 4 * kFrame, 1e-3f);
    Run(bar, 30);
    EXPECT_EQ(bar.tooltipFactor, 0.0f);
    EXPECT_EQ(bar.playGlow, 0.0f);
}

}  // namespace
