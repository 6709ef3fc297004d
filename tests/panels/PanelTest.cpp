// The result panel and the help pages: their growth, reveals, lines,
// buttons and pages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "engine/platform/DRUX_Impl.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/panels/cHelp.h"
#include "game/panels/cLevelWin.h"
#include "support/GlyphFont.h"
#include "support/HeadlessEngine.h"
#include "support/ScriptedScene.h"

namespace {

// Glyphs 6 x 10, so every line of text is a row of quads 8 px high at the
// panel's text scale of 0.8.
constexpr const char* kScript =
    "FONT sevilla_decor { FILENAME = \"panel.fnt\" }\n"
    "SPRITE guiResult { RECT = 0, 0, 720, 480 }\n"
    "SPRITE CupGold { RECT = 0, 0, 181, 131 }\n"
    "SPRITE CupSilver { RECT = 0, 0, 182, 131 }\n"
    "SPRITE CupBronze { RECT = 0, 0, 183, 131 }\n"
    "SPRITE PuzzleHelp01 { RECT = 0, 0, 401, 301 }\n"
    "SPRITE PuzzleHelp02 { RECT = 0, 0, 402, 301 }\n"
    "SPRITE PuzzleHelp06 { RECT = 0, 0, 406, 301 }\n"
    "SPRITE PuzzleHelp08 { RECT = 0, 0, 408, 301 }\n"
    "TEXT LevelScore Score\nTEXT TotalScore Total\nTEXT LevelTime2 Time\nTEXT TimeBonus Bonus\n"
    "TEXT TimeRecord \"New time record!\"\nTEXT NoTimeRecord \"Best time:\"\n"
    "TEXT ScoreRecord \"New score record!\"\nTEXT NoScoreRecord \"Best score:\"\n"
    "TEXT AchieveDolphin Dolphin\nTEXT AchieveSeahorse Seahorse\nTEXT AchieveSeastar Seastar\n"
    "TEXT AchieveTurtle Turtle\nTEXT AchieveTOP10 \"Top ten: %d %s%n\"\nTEXT GoldCup Gold\n";

// Runs a panel inside the scripted scene and reads results from two sides: the panel's own fields,
// and the quads it draws. Text is recognised by glyph size, so a line can be checked by its height
// and glyph count without knowing the letters.
class Panels : public ScriptedScene {
protected:
    void SetUp() override {
        ScriptedScene::SetUp();
        // Written before the script is used, because the script's FONT entry names this file.
        Write("panel.fnt", test::PrintableFontFile(6, 10));
        UseScript(kScript);
        // Both blocks are globals that outlive a test, so they are cleared here; a name or flag
        // set by one test would otherwise show up in the next.
        std::memset(&gProfile, 0, sizeof gProfile);
        std::memset(&gSave, 0, sizeof gSave);
        gProfile.timeLimit = 300000;
        gProfile.levelScore = 700;
        gProfile.totalScore = 5000;
    }
    // Frames until done() holds, updating the panel with one frame each
    // (inside the platform's loop, so its buttons read the mouse).
    template <typename Panel>
    int Run(Panel& panel, const std::function<bool()>& done, std::initializer_list<sys::Event> events = {}) {
        int frames = 0;
        bool first = true;
        // The cap keeps a panel that never gets there from hanging the test. Reaching it returns
        // 2000 without a failure of its own, so the caller has to check the state or the frame
        // count afterwards. A condition that already holds returns 0 and the events are not sent.
        while (!done() && frames < 2000) {
            // The events go in with the first frame only; repeating them would press the same
            // button again on each frame.
            if (first)
                Frame(events, [&] { panel.Update(kFrame); });
            else
                Frame({}, [&] { panel.Update(kFrame); });
            first = false;
            ++frames;
        }
        return frames;
    }
    // A click on a point: move, press, release, a frame each, and a frame
    // for the panel to take the click from its button.
    template <typename Panel>
    void Click(Panel& panel, int x, int y) {
        Frame({test::MouseMove(x, y)}, [&] { panel.Update(kFrame); });
        Frame({test::ButtonDown(1, x, y)}, [&] { panel.Update(kFrame); });
        Frame({test::ButtonUp(1, x, y)}, [&] { panel.Update(kFrame); });
        Frame({}, [&] { panel.Update(kFrame); });
    }
    // The top of every row of 8 px glyphs drawn, relative to the panel's
    // centre, and the glyph count of each.
    static std::map<int, int> TextRows(const std::vector<QuadRecord>& quads, float centreY) {
        // Both the width and the height must match, 6 x 0.8 = 4.8 and 10 x 0.8 = 8, which keeps
        // panel and cup pictures out of the count. Tops are rounded to whole pixels so that the
        // glyphs of one line share a key.
        std::map<int, int> rows;
        for (const QuadRecord& q : quads)
            if (std::fabs(QuadHeight(q) - 8.0f) < 0.01f && std::fabs(QuadWidth(q) - 4.8f) < 0.01f)
                ++rows[static_cast<int>(std::lround(q.v[0].y - centreY))];
        return rows;
    }
};

// Time left is in thousandths of a second and elapsed time in seconds. The bonus is time left over
// 100, so 250000 gives 2500, and it may go negative. The cup follows the share of the limit that
// is left: 0.25 gives 0, 0.5 gives 1, 0.68 gives 2 and 0.83 gives 3. A level score of -1 marks a
// skipped level, which gets no cup and shows 0.
TEST_F(Panels, SetResultsTakesTimeBonusAndCupFromTheRecord) {
    struct Case {
        const char* name;
        float left, elapsed;
        int limit, levelScore;
        bool timeless;
        int minutes, seconds, bonus, cup, shownScore;
    } cases[] = {
        {"250 s of 300 left", 250000, 50, 300000, 700, false, 0, 50, 2500, 3, 700},
        {"half left is not above half", 150000, 150, 300000, 700, false, 2, 30, 1500, 1, 700},
        {"95 s taken", 205000, 95, 300000, 700, false, 1, 35, 2050, 2, 700},
        {"a quarter left gives none", 75000, 225, 300000, 700, false, 3, 45, 750, 0, 700},
        {"skipped", 250000, 50, 300000, -1, false, 0, 50, 2500, 0, 0},
        {"timeless: always bronze", -5000, 80, 300000, 700, true, 1, 20, -50, 1, 700},
        {"no limit: no division", 0, 12, 0, 700, false, 0, 12, 0, 3, 700},
        {"clock pieces past the limit: never below 0", 330000, -30, 300000, 700, false, 0, 0, 3300, 3, 700},
    };
    for (const Case& c : cases) {
        gProfile.timeLeft = c.left;
        gProfile.timeLimit = c.limit;
        gProfile.levelScore = c.levelScore;
        gProfile.timeless = c.timeless;
        // A new panel for each case, so no field can carry over from the case before.
        cLevelWin panel;
        panel.SetResults(12, c.elapsed, false, false, -1, false, false, false, false);
        EXPECT_EQ(panel.minutes, c.minutes) << c.name;
        EXPECT_EQ(panel.seconds, c.seconds) << c.name;
        EXPECT_EQ(panel.timeBonus, c.bonus) << c.name;
        EXPECT_EQ(panel.cup, c.cup) << c.name;
        EXPECT_EQ(panel.levelScore, c.shownScore) << c.name;
        EXPECT_EQ(panel.totalScore, 5000) << c.name;
        EXPECT_EQ(panel.level, 12) << c.name;
    }
}

// Follows the panel from hidden to full: it grows until state 2, reveals its lines one after
// another, and rests in state 8.
TEST_F(Panels, ResultPanelGrowsAndRevealsItsLinesInTurn) {
    gProfile.timeLeft = 250000;
    cLevelWin panel;
    panel.SetResults(3, 50, false, false, -1, false, false, false, false);
    EXPECT_TRUE(TextRows(QuadsOf([&] { panel.Draw(); }), 0).empty()) << "nothing before the first Open";
    panel.Open();
    const int grow = Run(panel, [&] { return panel.state == 2; });
    // Growth ends on a whole frame, so the time is allowed two frames either way.
    EXPECT_NEAR(grow * kFrame, 0.29f, 2 * kFrame);
    EXPECT_NEAR(panel.motion.y, 370.0f, 15.0f) << "near 370, past it by the last step";
    // Level score at 0.5 s, total at 0.75, time at 1, bonus at 1.25: each
    // quarter second ends on the 16th frame, and the time's flag takes a
    // frame of its own.
    const int lines[] = {1, 2, 4, 5};
    const int at[] = {32, 48, 65, 81};
    int elapsed = 0;
    for (int i = 0; i < 4; ++i) {
        // Run returns the frames since the previous reveal, so they are summed to compare with
        // frame numbers counted from the end of the growth.
        elapsed += Run(panel, [&] { return panel.revealed[lines[i]]; });
        EXPECT_NEAR(elapsed, at[i], 1) << "reveal " << lines[i];
    }
    EXPECT_EQ(panel.state, 8);
    // Measured from where the panel really came to rest, which can be some pixels past 370; the
    // tops below are offsets from its centre, 25 apart within a block of lines.
    const auto rows = TextRows(QuadsOf([&] { panel.Draw(); }), panel.motion.y);
    std::set<int> tops;
    for (const auto& [top, n] : rows) tops.insert(top);
    EXPECT_EQ(tops, (std::set<int>{-85, -60, -35, -10, 0, 65, 90}))
        << "four lines, the cup's name and the two record lines";
}

// Three of the last four flags are set and the place 3 adds the top-ten line, so four achievement
// lines are due. With time and record lines they start at 115; in a timeless level they start at
// 65, and 65 + 3 x 25 = 140 is the last.
TEST_F(Panels, AchievementLinesStackBelowTheRecordsOrInTheirPlaceWhenTimeless) {
    gProfile.timeLeft = 250000;
    // The index is the level number handed to SetResults below.
    std::strcpy(gSave.bestTimeName[3], "Ann");
    for (bool timeless : {false, true}) {
        gProfile.timeless = timeless;
        cLevelWin panel;
        panel.SetResults(3, 50, false, true, 3, true, false, true, true);
        panel.Open();
        Run(panel, [&] { return panel.state == 8; });
        const auto rows = TextRows(QuadsOf([&] { panel.Draw(); }), panel.motion.y);
        if (!timeless) {
            // The expected strings leave out their spaces because a space draws no quad. A missing
            // row makes at() throw, which fails the test as well.
            EXPECT_EQ(rows.at(65), int(std::strlen("Besttime:Ann."))) << "the holder's name after the text";
            EXPECT_EQ(rows.at(90), int(std::strlen("Newscorerecord!")));
            for (int top : {115, 140, 165, 190}) EXPECT_EQ(rows.count(top), 1u) << "achievement line at " << top;
            // The top-ten text is a format: only its %d is filled.
            EXPECT_EQ(rows.at(190), int(std::strlen("Topten:3%s%n")));
        } else {
            EXPECT_EQ(rows.count(-35), 0u) << "no time lines";
            EXPECT_EQ(rows.count(65), 1u) << "the first achievement moves up";
            EXPECT_EQ(rows.count(90), 1u);
            EXPECT_EQ(rows.count(140), 1u);
            EXPECT_EQ(rows.count(165), 0u);
        }
    }
}

// A click that comes while lines are still being revealed is remembered, not lost and not obeyed
// at once: the panel first reaches its full state and then closes.
TEST_F(Panels, OkClickedDuringTheRevealsClosesThePanelOnceFull) {
    gProfile.timeLeft = 250000;
    cLevelWin panel;
    panel.SetResults(3, 50, false, false, -1, false, false, false, false);
    panel.Open();
    Run(panel, [&] { return panel.state == 3; });
    QuadsOf([&] { panel.Draw(); });  // places the button
    Click(panel, 512, int(panel.motion.y + 202));
    EXPECT_LT(panel.state, 8) << "still revealing";
    // States from 9 on belong to closing, so the frames counted next are those of the shrinking
    // alone.
    Run(panel, [&] { return panel.state >= 9; });
    const int shrink = Run(panel, [&] { return panel.IsClosed(); });
    EXPECT_NEAR(shrink * kFrame, 0.29f, 0.06f);
}

// Each declared page picture has a width of its own, 401 for page 0 up to 408 for page 7, so the
// width of a drawn quad tells which page is on show.
TEST_F(Panels, HelpLeafsThroughItsPagesAndKeepsThePlace) {
    cHelp help;
    EXPECT_EQ(help.state, cHelp::kNeverOpened);
    help.Open();
    Run(help, [&] { return help.state == cHelp::kOpen; });
    auto drawn = [&] { return QuadsOf([&] { help.Draw(); }); };
    auto pageShown = [&](float w) {
        for (const QuadRecord& q : drawn())
            if (std::fabs(QuadWidth(q) - w) < 0.01f) return true;
        return false;
    };
    EXPECT_TRUE(pageShown(401));
    // The three buttons share this height: 342 is back, 512 closes and 682 is forward.
    const int y = int(help.motion.y + 202);
    Click(help, 342, y);  // where Prev would be: not there on page 0
    EXPECT_EQ(help.page, 0);
    for (int i = 0; i < 7; ++i) {
        // Drawing places the buttons for the current page, so it comes before the click that
        // relies on them.
        drawn();
        Click(help, 682, y);
    }
    EXPECT_EQ(help.page, 7);
    drawn();
    Click(help, 682, y);
    EXPECT_EQ(help.page, 7) << "no Next on the last page";
    EXPECT_TRUE(pageShown(408));
    Click(help, 342, y);
    Click(help, 342, y);
    EXPECT_EQ(help.page, 5);
    EXPECT_FALSE(pageShown(405)) << "an undeclared page is blank";
    Click(help, 512, y);
    EXPECT_EQ(help.state, cHelp::kClosing);
    Click(help, 342, y);
    EXPECT_EQ(help.page, 5) << "page buttons do nothing while closing";
    const int frames = Run(help, [&] { return help.IsClosed(); });
    // The click made while closing ran four frames of its own, which Run did not count.
    EXPECT_NEAR((frames + 4) * kFrame, 0.29f, 0.06f) << "gone about 0.29 s after the click";
    help.Open();
    EXPECT_EQ(help.page, 5) << "opens where it was left";
}

}  // namespace
