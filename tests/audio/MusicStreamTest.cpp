// Music streams on a loopback device: they play through their buffer
// refills, loop, recover from running dry, and fade in whole hundredths on
// the millisecond tick source.
#include <AL/al.h>

#include <algorithm>

#include "AudioFixtures.h"

namespace audiotest {
namespace {

// A sine of this amplitude has an RMS of 0.5 / 1.414 = 0.354. The gap checks ask for 0.8 of that,
// 0.283.
constexpr float kAmp = 0.5f;
// As long as the default chunk of Play, about 23 ms at 44,100 frames a second. A window drops
// below 0.8 of the tone's RMS once some 369 of its frames are silent, because sqrt(0.64) = 0.8.
constexpr int kWindow = 1024;

// The quietest window of kWindow frames in [from, to): a gap in a stream
// shows up as a window near silence.
double QuietestWindow(const Mix& mix, int from, int to) {
    // A tail shorter than a window is not measured: 44,100 frames give 43 windows and leave out 68
    // frames. The range must hold one whole window, or the start value of 1e9 comes back and
    // passes any lower bound.
    double quietest = 1e9;
    for (int at = from; at + kWindow <= to; at += kWindow) quietest = std::min(quietest, mix.Rms(0, at, at + kWindow));
    return quietest;
}

// Tests of the sound itself call Play or Render and examine the mix. Tests of fades call Tick,
// which updates without rendering, so that single steps can be counted and their gain read from
// the source.
class Music : public AudioTest {
protected:
    void SetUp() override { OpenAudio(); }
    int OpenTone(int frames, int channels = 2) { return Audio().OpenMusic(MakeOgg(Tone(frames, channels, kAmp), channels)); }
    // Asks OpenAL for the gain, so a test sees what reached the source and not the level stored
    // beside it. The handle must be open. A failed query leaves -1, which no valid gain equals.
    float Gain(int handle) {
        float gain = -1.0f;
        alGetSourcef(Audio().Music(handle)->Source().Id(), AL_GAIN, &gain);
        return gain;
    }
    // One audio update after the tick source moved on by ms.
    void Tick(uint32_t ms) {
        // The clock goes first because fades read it inside Update; the seconds passed to Update
        // do not drive them.
        Clock().AdvanceClock(ms);
        Audio().Update(ms / 1000.0f);
    }
};

TEST_F(Music, PlaysThroughItsRefillsWithoutGapsAndThenStops) {
    const int h = OpenTone(kRate);  // one second: about eleven buffer refills
    ASSERT_NE(h, 0);
    Api().StartMusic(h, false, 0.0f);
    EXPECT_TRUE(Api().IsMusicPlaying(h));
    // The extra 20,000 frames bring updates after the end of the tone, and one of those has to
    // notice that the source has stopped.
    const Mix mix = Play(kRate + 20000);
    EXPECT_GT(QuietestWindow(mix, 0, kRate - kWindow), 0.8 * SineRms(kAmp));
    EXPECT_NEAR(mix.LastAudible(), kRate, 200) << "the whole stream, once";
    EXPECT_FALSE(Api().IsMusicPlaying(h)) << "finished once its last buffer has played";

    Api().StartMusic(h, false, 0.0f);  // an idle stream starts again from the beginning
    EXPECT_NEAR(Play(kRate + 20000).LastAudible(), kRate, 200);
}

TEST_F(Music, LoopsSeamlesslyUntilStopped) {
    // 22,050 frames are five stereo buffers of 4,096 and 1,570 more, so the data ends partway
    // through a buffer. Three seconds cover six passes and thus five joins.
    const int h = OpenTone(kRate / 2);
    Api().StartMusic(h, true, 0.0f);
    const Mix mix = Play(3 * kRate);
    EXPECT_GT(QuietestWindow(mix, 0, 3 * kRate), 0.8 * SineRms(kAmp)) << "no gap where it starts over";
    EXPECT_TRUE(Api().IsMusicPlaying(h));
    Api().StopMusic(h, 0.0f);
    EXPECT_FALSE(Api().IsMusicPlaying(h));
    EXPECT_LT(Play(4000).Rms(0), 1e-4);
}

TEST_F(Music, ASourceThatRanDryIsRestarted) {
    const int h = OpenTone(2 * kRate);
    Api().StartMusic(h, false, 0.0f);
    // Two stereo buffers hold 8,192 frames together, and this renders 24,576 with no update to
    // refill them, so OpenAL stops the source by itself.
    Render(3 * MusicStream::kBufferSamples);  // the loop stalled: both buffers played out
    EXPECT_EQ(Audio().Music(h)->Source().State(), SourceState::Stopped);
    Audio().Update(0.016f);
    EXPECT_TRUE(Api().IsMusicPlaying(h));
    EXPECT_GT(QuietestWindow(Play(kRate), 0, kRate), 0.8 * SineRms(kAmp));
}

TEST_F(Music, ASourceThatRanDryOnItsLastPieceStillPlaysIt) {
    // Stereo: 4,096 frames a buffer. Two buffers go at the start; the stall
    // leaves the last 2,048 frames for the refill that also finds the end.
    constexpr int kTail = 2048;
    // 10,240 frames: twice 4,096 are queued at the start and 2,048 are left. Exhausted then means
    // that the decoder has no more to give, while playing lasts until the queued piece has been
    // heard.
    const int h = OpenTone(2 * MusicStream::kBufferSamples / 2 + kTail);
    Api().StartMusic(h, false, 0.0f);
    Render(3 * MusicStream::kBufferSamples);
    ASSERT_EQ(Audio().Music(h)->Source().State(), SourceState::Stopped);
    Audio().Update(0.016f);
    EXPECT_TRUE(Audio().Music(h)->IsExhausted());
    EXPECT_TRUE(Api().IsMusicPlaying(h)) << "the last piece is queued and plays";
    const Mix tail = Play(3 * kTail);
    EXPECT_NEAR(tail.LastAudible(), kTail, 100);
    EXPECT_FALSE(Api().IsMusicPlaying(h));
}

TEST_F(Music, StreamsShorterThanOneBufferAreHeard) {
    constexpr int kShort = 3000;  // 3,000 mono samples: less than one buffer
    const int once = OpenTone(kShort, 1);
    Api().StartMusic(once, false, 0.0f);
    const Mix mix = Play(20000);
    EXPECT_NEAR(mix.FirstAudible(), 0, 5);
    EXPECT_NEAR(mix.LastAudible(), kShort, 100);
    EXPECT_FALSE(Api().IsMusicPlaying(once));

    const int looping = OpenTone(kShort, 1);
    Api().StartMusic(looping, true, 0.0f);
    const Mix looped = Play(20000);
    EXPECT_GT(looped.LastAudible(), 19000) << "a short looping stream goes on";
    EXPECT_TRUE(Api().IsMusicPlaying(looping));
}

TEST_F(Music, StartOnAPlayingStreamKeepsItsPlace) {
    // Half a second of tone, then half a second of silence.
    std::vector<float> samples = Tone(kRate, 2, kAmp);
    // The samples are interleaved, so float number kRate is frame kRate / 2, the middle of the
    // second.
    std::fill(samples.begin() + kRate, samples.end(), 0.0f);
    const int h = Audio().OpenMusic(MakeOgg(samples, 2));
    Api().StartMusic(h, false, 0.0f);
    Mix mix = Play(15000);
    Api().SetMusicLevel(h, 0.5f);
    Api().StartMusic(h, true, 0.0f);  // sets the gain and the loop flag only
    mix.Append(Play(15000));
    // The second start comes at frame 15,000. Playing on reaches the silence at 22,050; a restart
    // would sound until 37,050 and leave an RMS near 0.18 here at half gain.
    EXPECT_LT(mix.Rms(0, kRate / 2 + 1000, 30000), 0.01) << "restarted instead of playing on";
    EXPECT_FLOAT_EQ(Gain(h), 0.5f);
}

TEST_F(Music, LevelTimesMasterIsTheGain) {
    const int a = OpenTone(2 * kRate);
    const int b = OpenTone(2 * kRate);
    Api().SetMusicLevel(a, 0.5f);
    Api().SetMusicMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(Gain(a), 0.25f);
    EXPECT_FLOAT_EQ(Gain(b), 0.5f);
    EXPECT_FLOAT_EQ(Api().MusicLevel(a), 0.5f) << "the stored level is not scaled";
    Api().StartMusic(a, false, 0.0f);
    EXPECT_NEAR(Play(8000).Rms(0, 2000, 8000), SineRms(kAmp * 0.25), 0.01);
    Api().SetMusicMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(Gain(a), 0.0f);
    Api().SetMusicMasterVolume(1.0f);
    // The gain is worked out anew from the stored level, 0.5 x 1. Scaling the gain in place would
    // have left it at 0 after the mute.
    EXPECT_FLOAT_EQ(Gain(a), 0.5f);
    EXPECT_FLOAT_EQ(Gain(b), 1.0f);
    EXPECT_FLOAT_EQ(Api().MusicMasterVolume(), 1.0f);
}

TEST_F(Music, FadeInTakesExactlyOneHundredStepsOnTheTickSource) {
    const int h = OpenTone(4 * kRate);
    Api().SetMusicLevel(h, 0.8f);
    Api().StartMusic(h, true, 6.9f);  // truncated to 6 ms
    EXPECT_FLOAT_EQ(Gain(h), 0.0f);
    EXPECT_TRUE(Api().IsMusicFading(h));
    Tick(6);
    EXPECT_FLOAT_EQ(Gain(h), 0.0f) << "a step needs more than the interval";
    // A long wait is not made up for: the first update takes one step, 0.8 x 1 / 100, and starts
    // the interval afresh, so the second update at the same tick takes none.
    Clock().AdvanceClock(1000);
    Audio().Update(1.0f);
    Audio().Update(0.0f);
    EXPECT_FLOAT_EQ(Gain(h), 0.008f) << "one step per update at most";
    int steps = 1;
    while (Api().IsMusicFading(h) && steps < 200) {
        Tick(7);
        ++steps;
        if (Api().IsMusicFading(h)) {
            ASSERT_NEAR(Gain(h), 0.8f * steps / 100.0f, 1e-6) << "step " << steps;
        }
    }
    EXPECT_EQ(steps, 100);
    EXPECT_FLOAT_EQ(Gain(h), 0.8f);
    EXPECT_TRUE(Api().IsMusicPlaying(h));
}

TEST_F(Music, FadeOutStopsAfterItsStepsAndFromWhereAFadeInWas) {
    struct Case {
        const char* name;
        int fadeInSteps;  // -1: started without a fade
        int expectedSteps;
    };
    // A fade counts in hundredths. From full gain there are 100 steps to go down; a stop after 30
    // fade-in steps starts at 30 and reaches zero in 30, with no jump in volume.
    for (const Case c : {Case{"from full", -1, 100}, Case{"during a fade-in", 30, 30}}) {
        SCOPED_TRACE(c.name);
        const int h = OpenTone(4 * kRate);
        Api().StartMusic(h, true, c.fadeInSteps < 0 ? 0.0f : 5.0f);
        for (int i = 0; i < c.fadeInSteps; ++i) Tick(6);
        Api().StopMusic(h, 5.0f);
        int steps = 0;
        while (Api().IsMusicPlaying(h) && steps < 200) {
            EXPECT_TRUE(Api().IsMusicFading(h));
            Tick(6);
            ++steps;
        }
        EXPECT_EQ(steps, c.expectedSteps);
        EXPECT_FALSE(Api().IsMusicFading(h));
        EXPECT_EQ(Audio().Music(h)->Source().State(), SourceState::Stopped);
        Api().CloseMusic(h);
    }
}

TEST_F(Music, AFadeTakesLevelAndMasterChangesAtItsNextStep) {
    const int h = OpenTone(4 * kRate);
    Api().StartMusic(h, true, 5.0f);
    for (int i = 0; i < 50; ++i) Tick(6);
    EXPECT_FLOAT_EQ(Gain(h), 0.5f);
    Api().SetMusicMasterVolume(0.5f);
    Api().SetMusicLevel(h, 0.5f);
    EXPECT_FLOAT_EQ(Gain(h), 0.5f) << "not at once while fading";
    Tick(6);
    // Step 51 of 100 times level 0.5 times master 0.5 gives 0.1275.
    EXPECT_FLOAT_EQ(Gain(h), 0.51f * 0.25f);
}

TEST_F(Music, PauseHoldsThePlaceAndStartOrUnpauseResumes) {
    const int h = OpenTone(2 * kRate);
    Api().StartMusic(h, false, 0.0f);
    Play(10000);
    Api().PauseMusic(h);
    EXPECT_TRUE(Api().IsMusicPaused(h));
    EXPECT_TRUE(Api().IsMusicPlaying(h)) << "a paused stream still counts as playing";
    EXPECT_LT(Play(10000).Rms(0, 1000, 10000), 1e-4);
    EXPECT_TRUE(Api().IsMusicPlaying(h));

    Api().StartMusic(h, false, 0.0f);
    EXPECT_FALSE(Api().IsMusicPaused(h));
    Play(10000);
    Api().SetAudioPaused(true);
    EXPECT_TRUE(Api().IsMusicPaused(h));
    Api().SetAudioPaused(false);
    EXPECT_FALSE(Api().IsMusicPaused(h));
    // 20,000 of its 88,200 frames heard so far: the rest follows, not the whole.
    EXPECT_NEAR(Play(2 * kRate).LastAudible(), 2 * kRate - 20000, 2 * kWindow);
}

TEST_F(Music, ClosingAPlayingStreamFreesItsBuffers) {
    const int h = OpenTone(2 * kRate);
    Api().StartMusic(h, true, 0.0f);
    Play(5000);
    // The ids are read now because the handle leads to no stream once closed. OpenAL refuses to
    // delete a buffer still queued on a source, so closing has to release the queue first.
    const ALuint buffers[2] = {Audio().Music(h)->Buffers()[0].Id(), Audio().Music(h)->Buffers()[1].Id()};
    const ALuint source = Audio().Music(h)->Source().Id();
    ASSERT_TRUE(alIsBuffer(buffers[0]) && alIsBuffer(buffers[1]));
    Api().StopMusic(h, 5.0f);  // still fading out when it is closed
    Api().CloseMusic(h);
    EXPECT_FALSE(alIsBuffer(buffers[0]));
    EXPECT_FALSE(alIsBuffer(buffers[1]));
    EXPECT_FALSE(alIsSource(source));
    EXPECT_FALSE(Api().IsMusicPlaying(h));
}

TEST_F(Music, OnlyOggVorbisOpensAndHandlesRunOutAt31) {
    EXPECT_EQ(Audio().OpenMusic(MakeWav(Tone(4000, 2, kAmp), 2, 16)), 0);
    EXPECT_EQ(Audio().OpenMusic(Bytes{}), 0);
    EXPECT_EQ(Audio().OpenMusic(Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0}), 0);
    EXPECT_EQ(Api().OpenMusic("missing.ogg"), 0);
    const Bytes ogg = MakeOgg(Tone(4000, 1, kAmp), 1);
    for (int i = 1; i <= AudioSystem::kMaxMusic; ++i) ASSERT_EQ(Audio().OpenMusic(ogg), i) << "no handle taken by a failure";
    EXPECT_EQ(Audio().OpenMusic(ogg), 0);
    Api().CloseMusic(7);
    EXPECT_EQ(Audio().OpenMusic(ogg), 7);
    Api().CloseAllMusic();
    EXPECT_EQ(Audio().Music(1), nullptr);
}

TEST_F(Music, MoreThanTwoChannelsStreamAsStereo) {
    std::vector<float> samples(kRate * 3, 0.0f);
    const std::vector<float> tone = Tone(kRate, 1, kAmp);
    // Vorbis orders three channels left, centre, right, so index 2 is the right one.
    for (int i = 0; i < kRate; ++i) samples[i * 3 + 2] = tone[i];  // right channel only
    const int h = Audio().OpenMusic(MakeOgg(samples, 3));
    ASSERT_NE(h, 0);
    Api().StartMusic(h, false, 0.0f);
    const Mix mix = Play(kRate + 10000);
    EXPECT_LT(mix.Rms(0, 0, kRate), 0.02);
    EXPECT_NEAR(mix.Rms(1, 2000, kRate - 2000), SineRms(kAmp), 0.03);
    // Three channels taken for two would stretch 44,100 frames to 66,150.
    EXPECT_NEAR(mix.LastAudible(), kRate, 200) << "played at its own speed";
}

}  // namespace
}  // namespace audiotest
