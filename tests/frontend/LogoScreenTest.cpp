// The splash pictures: the copies in order while they exist, "logo7.jpg" in
// place of the first missing one, 3 s each or until a left click (never
// during a transition), then the loading screen.
#include <gtest/gtest.h>

#include <fstream>

#include "FrontEndFixture.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "frontend/cLogo.h"
#include "game/cTransition.h"
#include "launch/AppGlobals.h"
#include "launch/ScreenIds.h"
#include "tools/contentgen/Image.h"

namespace {

// One entry per picture change. The width tells which picture it was: copy n is 100 + n pixels
// wide, so 102 is the second copy.
struct Shown {
    float width;
    uint32_t at;
};

struct LogoCase {
    const char* name;
    std::vector<int> copies;         // "logo\logo<n>.jpg" present, each 100 + n pixels wide
    std::vector<float> shownWidths;  // the pictures in order; 1024 is "logo7.jpg"
};

class LogoScreen : public FrontEnd {
protected:
    // Must run before Play, so that the files are there when the screen looks for them. Each
    // stream is a temporary, so its file is flushed and closed at the end of the statement.
    void WriteCopies(const std::vector<int>& copies) {
        for (int n : copies) {
            const std::vector<uint8_t> jpg = contentgen::Image(100 + n, 75, 0xFF336699).EncodeJpeg(90);
            std::ofstream(Game() / "logo" / ("logo" + std::to_string(n) + ".jpg"), std::ios::binary)
                .write(reinterpret_cast<const char*>(jpg.data()), std::streamsize(jpg.size()));
        }
    }
    // Every new picture with a texture, and when it came.
    void Watch() {
        // This takes the fixture's single per-frame hook; a test that wants its own check as well
        // has to call this one from it.
        everyFrame = [this] {
            const druxSprite* p = app->logo->picture.get();
            // A picture without a texture is left unrecorded and last_ unchanged, so the next
            // frame looks at it again and its time is that of the first frame with a texture.
            if (!p || p == last_ || !p->Texture()) return;
            last_ = p;
            shown.push_back({p->w, backend().Ticks()});
        };
    }
    bool AtLoadingScreen() const { return app->IsActive(SCREEN_LOAD) && !app->IsActive(SCREEN_LOGO); }

    std::vector<Shown> shown;

private:
    const druxSprite* last_ = nullptr;
};

class LogoSequence : public LogoScreen, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(LogoSequence, ShowsTheCopiesWhileTheyExistThenLogo7ThenLoads) {
    const LogoCase& c = GetParam();
    WriteCopies(c.copies);
    Watch();
    bool cursorHidden = true;
    // everyFrame holds one function, so Watch's recorder is copied out first and called from the
    // new one. The new one refers to locals of this test and is usable only while its body runs.
    const auto frame = everyFrame;
    everyFrame = [&] {
        frame();
        if (app->IsActive(SCREEN_LOGO)) cursorHidden = cursorHidden && !gShowCursor;
    };
    ASSERT_TRUE(Play({{"the loading screen", [&] { return AtLoadingScreen(); }, {}}}, 40000));
    std::vector<float> widths;
    for (const Shown& s : shown) widths.push_back(s.width);
    EXPECT_EQ(widths, c.shownWidths);
    // Starts at 1 because a gap needs two pictures: the case with 1024 alone checks none, the one
    // with five pictures checks four.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_NEAR(double(shown[i].at - shown[i - 1].at), 3000.0, 20.0) << "picture " << i;
    EXPECT_TRUE(cursorHidden) << "no own cursor over the splash pictures";
    EXPECT_EQ(app->logo->picture, nullptr) << "Leave lets the picture go";
    EXPECT_TRUE(gTransition->running) << "a wave into the loading screen";
    EXPECT_EQ(gTransition->Kind(), TRANSITION_WAVE);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, LogoSequence,
    ::testing::Values(LogoCase{"none", {}, {1024}}, LogoCase{"two", {1, 2}, {101, 102, 1024}},
                      LogoCase{"a gap ends the run", {1, 3}, {101, 1024}},
                      LogoCase{"five, and never a sixth", {1, 2, 3, 4, 5, 6}, {101, 102, 103, 104, 105}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold only letters, digits and underscores, so "a gap ends the run"
        // becomes "a_gap_ends_the_run". The cast matters: isalnum is undefined for a negative
        // char.
        for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return n;
    });

TEST_F(LogoScreen, AClickSkipsAPictureButNotDuringTheTransition) {
    WriteCopies({1, 2});
    Watch();
    uint32_t firstAt = 0;
    ASSERT_TRUE(Play({{"the first picture", [&] { return !shown.empty(); },
                       [&] {
                           firstAt = shown[0].at;
                           ClickAt(500, 400);  // while the wave runs: ignored
                       }},
                      {"the wave has ended", [&] { return !TransitionRunning(); }, [&] { ClickAt(500, 400); }},
                      {"the loading screen", [&] { return AtLoadingScreen(); }, {}}},
                     40000));
    ASSERT_EQ(shown.size(), 3u);
    // Unskipped it would be 3000 ms. Had the first click counted, the change would have come close
    // to 0 ms, so a gap between 900 and 1500 shows that only the second one worked.
    EXPECT_LT(shown[1].at - firstAt, 1500u) << "the second click skipped the first picture";
    EXPECT_GT(shown[1].at - firstAt, 900u) << "the first click came during the transition and counted for nothing";
    EXPECT_NEAR(double(shown[2].at - shown[1].at), 3000.0, 20.0);
}

TEST_F(LogoScreen, APictureNarrowerThanTheScreenIsStretchedFromTheTopLeft) {
    WriteCopies({1});
    Watch();
    std::vector<QuadRecord> drawn;
    int cursorQuads = 0;
    ASSERT_TRUE(Play({{"the first picture", [&] { return !shown.empty(); }, {}},
                      {"it was drawn", [&] { return true; },
                       [&] {
                           // Four vertices make a quad. The test i + 3 < size drops an incomplete
                           // last group, and batches of other primitive kinds run no rounds at
                           // all.
                           for (const auto& d : backend().Recorder()->Draws())
                               for (size_t i = 0; d.kind == DRUX_PRIM_QUADS && i + 3 < d.vertices.size(); i += 4)
                                   if (d.texture == app->logo->picture->Texture()) {
                                       QuadRecord q{};
                                       for (int k = 0; k < 4; ++k) q.v[k] = d.vertices[i + size_t(k)];
                                       drawn.push_back(q);
                                   } else if (app->cursor && d.texture == app->cursor->Texture()) {
                                       ++cursorQuads;
                                   }
                       }}},
                     10000));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(cursorQuads, 0) << "no own cursor over the splash pictures";
    EXPECT_FLOAT_EQ(drawn[0].v[0].x, 0.0f);
    EXPECT_FLOAT_EQ(drawn[0].v[0].y, 0.0f);
    // The picture is 101 by 75 pixels and is scaled by 1.66 and 2.2, so the corner opposite the
    // origin lies at about 167.66, 165.
    EXPECT_NEAR(drawn[0].v[2].x, 101 * 1.66f, 0.01f);
    EXPECT_NEAR(drawn[0].v[2].y, 75 * 2.2f, 0.01f);
}

}  // namespace
