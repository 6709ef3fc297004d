// The audio system inside the platform: opened and closed with it and by
// DRUX_STATE_AUDIO, and updated on every pass of the frame loop, also while
// the window is inactive.
#include "AudioFixtures.h"
#include "support/HeadlessEngine.h"

namespace audiotest {
namespace {

class AudioInThePlatform : public HeadlessEngine {
protected:
    void SetUp() override {
        backend().SetAudioOutput(sys::AudioOutput::Loopback);
        drux().ChangeState(DRUX_STATE_FRAMERATE, 60);
        ASSERT_TRUE(drux().OpenPlatform());
        ASSERT_TRUE(drux().Audio().HasDevice());
    }
    int OpenLoopingTone() {
        const int h = drux().Audio().OpenMusic(MakeOgg(Tone(kRate, 2, 0.5f), 2));
        EXPECT_NE(h, 0);
        return h;
    }
};

TEST_F(AudioInThePlatform, OpensAndClosesWithThePlatformAndTheAudioState) {
    AudioSystem& audio = drux().Audio();
    EXPECT_TRUE(audio.IsOpen());
    EXPECT_EQ(audio.LoadSound(MakeWav(Tone(100, 1, 0.5f), 1, 16)), 1);

    drux().ChangeState(DRUX_STATE_AUDIO, 0);
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_EQ(drux().LoadSound("a.wav"), 0) << "nothing loads while audio is off";
    drux().ChangeState(DRUX_STATE_AUDIO, 1);
    EXPECT_TRUE(audio.IsOpen());
    EXPECT_TRUE(audio.HasDevice());
    EXPECT_EQ(audio.Sound(1), nullptr) << "closing unloaded every sound";

    drux().ClosePlatform();
    EXPECT_FALSE(audio.IsOpen());
}

TEST_F(AudioInThePlatform, FadesStepOnTheTickSourceWhileFramesRun) {
    const int h = OpenLoopingTone();
    drux().StartMusic(h, true, 6.0f);
    const uint32_t start = backend().Ticks();
    test::RunFrames(drux(), 1000, [&] { return !drux().IsMusicFading(h); });
    // A step each time more than 6 ms have passed: 100 steps of at least
    // 7 ms (a pass that runs a frame takes the clock on by 2 ms, not 1).
    const uint32_t took = backend().Ticks() - start;
    EXPECT_GE(took, 700u);
    EXPECT_LE(took, 760u);
    EXPECT_TRUE(drux().IsMusicPlaying(h));
}

TEST_F(AudioInThePlatform, StreamsKeepUpdatingWhileTheWindowIsInactive) {
    const int h = OpenLoopingTone();
    drux().StartMusic(h, true, 6.0f);
    const uint32_t now = backend().Ticks();
    backend().QueueEvent(now, test::WindowEvent(sys::Event::Kind::FocusLost));
    backend().QueueEvent(now + 1000, test::WindowEvent(sys::Event::Kind::CloseRequest));
    const int frames = test::RunFrames(drux(), 1000);
    EXPECT_LE(frames, 1) << "the game stood still";
    EXPECT_FALSE(drux().IsMusicFading(h)) << "the fade ran on without frames";
}

}  // namespace
}  // namespace audiotest
