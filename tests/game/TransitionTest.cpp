// Screen transitions on the headless backend: each kind runs its length and
// ends, the rows and nodes of the grid kinds fade and move as they should,
// and inside the application a screen switch captures the old screens from
// within its Update, activates the next screen and draws the transition
// over it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "draw/DrawnFixture.h"
#include "engine/core/druxWidget.h"
#include "engine/draw/druxParticleEffect.h"
#include "engine/platform/render/DrawTarget.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "game/cTransition.h"
#include "launch/CApp.h"
#include "launch/ScreenIds.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"
#include "tools/contentgen/content/Content.h"

namespace {

// The files the transition opens, made by the generator.
std::vector<std::pair<std::string, std::vector<uint8_t>>> TransitionFiles() {
    // Failures are reported with EXPECT, since gtest's ASSERT cannot be used in a function that
    // returns a value; a missing file is then left out of the list.
    contentgen::GameFolder game;
    std::string error;
    EXPECT_TRUE(contentgen::AddParticleContent(game, &error)) << error;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    const struct {
        contentgen::Source source;
        const char* name;
    } wanted[] = {{contentgen::Source::Data, "particle3.qliv"},
                  {contentgen::Source::Image, "bubbles.png"},
                  {contentgen::Source::Sound, "bubbles2.ogg"}};
    for (const auto& f : wanted) {
        const std::vector<uint8_t>* bytes = game.File(f.source, f.name);
        EXPECT_NE(bytes, nullptr) << f.name;
        // Copies the bytes, because the pointer was given out by game, which ends with this
        // function.
        if (bytes) files.push_back({f.name, *bytes});
    }
    return files;
}

class Transition : public Drawn {
protected:
    void SetUp() override {
        Drawn::SetUp();
        for (const auto& [name, bytes] : TransitionFiles()) Save(name, bytes);
        transition_ = std::make_unique<cTransition>();
    }
    void TearDown() override {
        transition_.reset();
        Drawn::TearDown();
    }

    cTransition& t() { return *transition_; }

    // Updates at dt until the transition ends; the seconds it ran.
    float RunToEnd(float dt) {
        int frames = 0;
        // The limit of 1000 frames, 16 s at a step of 0.016, stops a transition that never ends;
        // the time returned is then far above the high bounds below.
        while (t().running && frames < 1000) {
            t().Update(dt);
            ++frames;
        }
        return float(frames) * dt;
    }
    std::vector<QuadRecord> DrawnQuads() {
        return QuadsOf([&] { t().Draw(); });
    }
    // The top eight bits of a node's ARGB colour are its alpha: 255 shows the old screen whole, 0
    // lets the new one through.
    uint32_t NodeAlpha(int column, int row) const { return transition_->Grid().Node(column, row).colour >> 24; }

private:
    std::unique_ptr<cTransition> transition_;
};

TEST_F(Transition, EachKindRunsItsLengthAndEnds) {
    // The bounds leave room for whole frames: at steps of 0.016 a length of one second takes 63
    // frames, or 1.008 s.
    const struct {
        int kind;
        float low, high;  // seconds at speed 1
    } cases[] = {
        {TRANSITION_FADE, 0.78f, 0.85f},        {TRANSITION_ZOOM_TOP, 0.99f, 1.02f},
        {TRANSITION_ZOOM_POINT, 0.99f, 1.02f},  {TRANSITION_SPIN_GROW, 0.99f, 1.02f},
        {TRANSITION_SPIN_SHRINK, 0.99f, 1.02f}, {TRANSITION_COLOR, 0.99f, 1.02f},
        {TRANSITION_BUBBLES, 2.20f, 2.25f},     {TRANSITION_ROWS, 0.99f, 1.04f},
        {TRANSITION_WAVE, 0.99f, 1.04f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        t().Start(c.kind, 1.0f, 200.0f, 100.0f, 0);
        EXPECT_TRUE(t().running);
        EXPECT_EQ(t().Kind(), c.kind);
        const float seconds = RunToEnd(0.016f);
        EXPECT_GE(seconds, c.low);
        EXPECT_LE(seconds, c.high);
    }
    // An unknown kind starts nothing. The last case above has ended by now, so a running flag
    // could come only from this Start.
    for (int kind : {0, 10, -1}) {
        t().Start(kind, 1.0f, 0, 0, 0);
        EXPECT_FALSE(t().running) << kind;
    }
}

TEST_F(Transition, ColourDissolvesTheOldScreenThenFadesOut) {
    t().Start(TRANSITION_COLOR, 1.0f, 0, 0, 0x12FF0000);
    // The progress p runs at two a second here. Up to 1 the old screen fades over the solid
    // colour, from 1 to 2 the colour fades. The steps are exact in binary, so p is exactly 0.5 and
    // the alpha 127.5, cut to 0x7F.
    t().Update(0.125f);
    t().Update(0.125f);  // p 0.5
    std::vector<QuadRecord> quads = DrawnQuads();
    ASSERT_GE(quads.size(), 2u);
    EXPECT_EQ(quads[0].texture, nullptr) << "the colour first";
    EXPECT_EQ(quads[0].v[0].colour, 0xFFFF0000u) << "opaque red, the start's alpha ignored";
    EXPECT_EQ(quads[0].v[2].x, 1024.0f);
    EXPECT_EQ(quads[0].v[2].y, 768.0f);
    EXPECT_EQ(quads[1].v[0].colour, 0x7FFFFFFFu) << "the old screen half gone";

    t().Update(0.25f);
    t().Update(0.25f);  // p 1.5
    quads = DrawnQuads();
    ASSERT_GE(quads.size(), 2u);
    EXPECT_EQ(quads[0].v[0].colour, 0x7FFF0000u) << "the red half faded, revealing the new screen";
    EXPECT_EQ(quads[1].v[0].colour >> 24, 0u);
}

TEST_F(Transition, EveryStartPlacesTheCaptureFromItsOwnHotSpot) {
    t().Start(TRANSITION_ZOOM_POINT, 1.0f, 300.0f, 200.0f, 0);
    t().Update(0.016f);
    // Starts again while the zoom about (300, 200) is still running. If that hot spot stayed on
    // the capture, the fade would draw it shifted and its corners would miss (0, 0) and (1024,
    // 768).
    t().Start(TRANSITION_FADE, 1.0f, 0, 0, 0);
    t().Update(0.016f);
    const std::vector<QuadRecord> quads = DrawnQuads();
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads[0].texture, t().Target()->Texture());
    EXPECT_EQ(quads[0].v[0].x, 0.0f);
    EXPECT_EQ(quads[0].v[0].y, 0.0f);
    EXPECT_EQ(quads[0].v[2].x, 1024.0f);
    EXPECT_EQ(quads[0].v[2].y, 768.0f);
}

TEST_F(Transition, BubblesFadeTheRowsBottomFirstUnderTheSweep) {
    t().Start(TRANSITION_BUBBLES, 1.0f, 0, 0, 0);
    // The progress starts below 0, which gives the sweep a lead from the bottom edge at 768 before
    // the rows go.
    EXPECT_EQ(t().Progress(), -1.0f);
    EXPECT_EQ(t().Bubbles().EmitterY(), 768.0f);
    while (t().Progress() < 0.25f) t().Update(0.016f);
    EXPECT_EQ(NodeAlpha(5, 24), 0u) << "the bottom row is gone at a progress of 0.25";
    EXPECT_GT(NodeAlpha(5, 0), 150u);
    EXPECT_LT(t().Bubbles().EmitterY(), 0.0f) << "the sweep crossed the screen in its first second";
    while (t().Progress() < 0.95f) t().Update(0.016f);
    EXPECT_GT(NodeAlpha(5, 0), 0u) << "the top row goes last";
    EXPECT_TRUE(t().running);
    while (t().Progress() <= 1.0f) t().Update(0.016f);
    EXPECT_FALSE(t().running);
    // Stopped concerns the emitter: no new bubbles come, but those already out live on, as the
    // count below shows.
    EXPECT_TRUE(t().Bubbles().Stopped());

    // The bubbles of a finished transition rise on and are drawn.
    const int bubbles = t().Bubbles().LiveCount();
    EXPECT_GT(bubbles, 100);
    // One quad for each live bubble and nothing else, so the grid with the old screen is no longer
    // drawn after the end.
    EXPECT_EQ(int(DrawnQuads().size()), bubbles);
}

TEST_F(Transition, RowsVanishTopFirst) {
    t().Start(TRANSITION_ROWS, 1.0f, 0, 0, 0);
    t().Update(0.016f);
    EXPECT_EQ(NodeAlpha(0, 0), 0u);
    for (int r = 1; r < cTransition::kRows; ++r) EXPECT_EQ(NodeAlpha(0, r), 255u) << r;
    // Now 0.516 s in, a little past half way: of the rows 0 to 24 the middle one, 12, has gone and
    // 13 is still whole.
    t().Update(0.5f);
    EXPECT_EQ(NodeAlpha(0, 12), 0u);
    EXPECT_EQ(NodeAlpha(0, 13), 255u);
}

TEST_F(Transition, WaveMovesOnlyTheInnerNodesAndFades) {
    t().Start(TRANSITION_WAVE, 1.0f, 0, 0, 0);
    auto offset = [&](int c, int r) {
        const VertexRecord& n = t().Grid().Node(c, r);
        return std::hypot(n.x - cTransition::kCell * c, n.y - cTransition::kCell * r);
    };
    for (int frame = 1; frame <= 40; ++frame) {
        t().Update(0.01f);
        for (int c = 0; c < cTransition::kColumns; ++c) {
            // Border nodes have to stay exactly put, or the picture's edge would pull away from
            // the screen's and bare what is beneath. ASSERT stops at the first moved node instead
            // of repeating the failure in every frame.
            ASSERT_EQ(offset(c, 0), 0.0f);
            ASSERT_EQ(offset(c, cTransition::kRows - 1), 0.0f);
        }
        for (int r = 0; r < cTransition::kRows; ++r) {
            ASSERT_EQ(offset(0, r), 0.0f);
            ASSERT_EQ(offset(cTransition::kColumns - 1, r), 0.0f);
        }
        if (frame == 20) {
            // Twenty steps of 0.01 make 0.2 s and the distance grows by 10 a second, so it is 2
            // here and 4 after the fortieth step.
            EXPECT_NEAR(offset(7, 5), 2.0f, 1e-3f);
        }
    }
    EXPECT_NEAR(offset(7, 5), 4.0f, 1e-3f) << "the amplitude reaches 4 after 0.4 s";
    // 0.9 x 255 = 229.5, cut to 229.
    EXPECT_EQ(NodeAlpha(3, 3), 229u) << "1.5 x the sweep left, 0.6 x 1.5 = 0.9";
}

// --- inside the application ----------------------------------------------

constexpr int kOld = 100, kNext = 101;

// A screen that fills the screen with one colour; the old one switches to
// the next on its tenth update, as every screen does.
class ColourScreen : public druxWidget {
public:
    explicit ColourScreen(uint32_t colour) : colour_(colour) {}
    bool Update(float) override {
        ++updates;
        if (gTransition && gTransition->running) ++updatesWhileRunning;
        if (id == kOld && updates == 10) {
            capturing = true;
            // The capture has to come first, while this screen is still active and so gets drawn
            // into the target. The flag around it lets Draw tell this draw from an ordinary frame.
            CApp::CaptureScreen(owner);
            capturing = false;
            owner->ActivateScreen(kNext, true);
            owner->DeactivateScreen(id);
            gTransition->Start(TRANSITION_WAVE, 1.0f, 0, 0, 0);
        }
        return false;
    }
    bool Draw() override {
        if (capturing) ++drawsInCapture;
        QuadRecord q{};
        const float xs[4] = {0, 1024, 1024, 0}, ys[4] = {0, 0, 768, 768};
        // The corners run clockwise from the top left; with no texture set, the vertex colour is
        // what shows.
        for (int c = 0; c < 4; ++c) q.v[c] = {xs[c], ys[c], 0.5f, colour_, 0, 0};
        q.blend = DRUX_BLENDBIT_ALPHABLEND;
        platform->DrawQuad(&q);
        return false;
    }
    int updates = 0, updatesWhileRunning = 0, drawsInCapture = 0;
    bool capturing = false;

private:
    uint32_t colour_;
};

class SwitchingApp : public CApp {
public:
    explicit SwitchingApp(sys::HeadlessBackend& backend) : backend_(backend) {}
    bool Startup() override {
        CApp::Startup();
        // The logo would switch screens with a transition of its own.
        DeactivateScreen(SCREEN_LOGO);
        AddScreen(&oldScreen, kOld);
        AddScreen(&nextScreen, kNext);
        ActivateScreen(kOld, true);
        return true;
    }
    bool Update(float dt) override {
        // Empties the record just before the tenth update, so that a match found afterwards comes
        // from the capture and not from an earlier frame.
        if (oldScreen.updates == 9) Recorder().ForgetRecord();
        const bool quit = CApp::Update(dt);
        if (oldScreen.updates == 10 && !captured) {
            captured = true;
            // What the capture drew: the old screen's colour into the target.
            for (const auto& d : Recorder().Draws()) {
                // Skips draws into other targets. There is no break, so the last match decides,
                // which is what was drawn on top.
                if (d.targetColour != gTransition->Target()->Texture() || d.vertices.empty()) continue;
                capturedColour = d.vertices[0].colour;
            }
            nextActiveAndModal = IsActive(kNext) && nextScreen.modal;
            oldActive = IsActive(kOld);
            runningAfterSwitch = gTransition->running;
        }
        return quit;
    }
    bool Draw() override {
        Recorder().ForgetRecord();
        const bool result = CApp::Draw();
        // Judges the first frame drawn with a transition running and no other; the record was
        // cleared above, so the indexes belong to this frame.
        if (!gTransition->running || drawOrderSeen) return result;
        // The new screen first, then the transition's grid over it.
        int screenAt = -1, gridAt = -1, index = 0;
        for (const auto& d : Recorder().Draws()) {
            if (d.kind != DRUX_PRIM_QUADS) continue;
            if (screenAt < 0 && !d.vertices.empty() && d.vertices[0].colour == 0xFF00FF00u) screenAt = index;
            if (gridAt < 0 && d.texture == gTransition->Target()->Texture()) gridAt = index;
            ++index;
        }
        drawOrderSeen = true;
        // -1 stands for not found. With screenAt at least 0, a gridAt above it also rules out a
        // missing grid.
        transitionOverScreen = screenAt >= 0 && gridAt > screenAt;
        return result;
    }
    // Members are destroyed after this body but before the CApp base, so the screens are taken out
    // of use here, while they still exist.
    ~SwitchingApp() override {
        // The screens are the test's; the application deletes only its own.
        DeactivateScreen(kOld);
        DeactivateScreen(kNext);
    }

    ColourScreen oldScreen{0xFFFF0000u}, nextScreen{0xFF00FF00u};
    // The starting values are the opposite of what the test expects, so a switch that never
    // happens fails the checks.
    bool captured = false, nextActiveAndModal = false, oldActive = true, runningAfterSwitch = false;
    bool drawOrderSeen = false, transitionOverScreen = false;
    uint32_t capturedColour = 0;

private:
    sys::RecordingDevice& Recorder() { return *backend_.Recorder(); }
    sys::HeadlessBackend& backend_;
};

using AppTransition = HeadlessEngine;

TEST_F(AppTransition, ScreenSwitchCapturesTheOldScreensAndRunsTheTransition) {
    test::TempFolder folder;
    for (const auto& [name, bytes] : TransitionFiles()) folder.Write(name, std::string(bytes.begin(), bytes.end()));
    drux().MountSource(folder.Path().c_str(), false);
    // Queued before Run, which has to return for the checks. Two seconds are about 125 frames of
    // 16 ms: ten up to the switch, some 63 for the wave and the rest to see it end.
    backend().QueueCloseAt(backend().Ticks() + 2000);
    // Deleted by hand below, so that the test can check that gTransition is null afterwards;
    // whatever reads gTransition has to come before that.
    auto* app = new SwitchingApp(backend());
    ASSERT_TRUE(app->Run(nullptr, "Tavril"));

    EXPECT_TRUE(app->captured);
    EXPECT_EQ(app->oldScreen.drawsInCapture, 1) << "the old screen, still active, drawn into the capture";
    EXPECT_EQ(app->capturedColour, 0xFFFF0000u);
    EXPECT_TRUE(app->nextActiveAndModal);
    EXPECT_FALSE(app->oldActive);
    EXPECT_TRUE(app->runningAfterSwitch);
    EXPECT_TRUE(app->transitionOverScreen);
    // 16 ms frames: the wave runs about a second, during which the new
    // screen sees the running flag and takes no input.
    EXPECT_GE(app->nextScreen.updatesWhileRunning, 60);
    EXPECT_LE(app->nextScreen.updatesWhileRunning, 64);
    EXPECT_GT(app->nextScreen.updates, app->nextScreen.updatesWhileRunning) << "and then it ended";
    EXPECT_FALSE(gTransition->CaptureRequested());
    delete app;
    EXPECT_EQ(gTransition, nullptr);
}

}  // namespace
