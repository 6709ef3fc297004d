// Sounds on a loopback device: what is played reaches the mix at the level
// asked for, loops, overlaps, stops and pauses.
#include <AL/al.h>

#include <vector>

#include "AudioFixtures.h"

namespace audiotest {
namespace {

constexpr float kAmp = 0.5f;
// Levels are measured on whole tone periods, from kSettle frames after a
// start; a gain change on a playing source glides over about 2,048 frames,
// so levels after one are measured from kGlide on.
constexpr int kSettle = 1000;
// 25 whole tone periods of 100 frames, which leaves 452 frames to spare after the glide.
constexpr int kGlide = 2500;

// Sets up a fresh audio system for each test. Playback moves on as the tests render, so positions
// and lengths can be checked in exact frames.
class Sounds : public AudioTest {
protected:
    void SetUp() override { OpenAudio(); }
    // A stereo 16-bit WAV tone: each channel reaches its own output channel unchanged.
    int LoadTone(int frames, float amp = kAmp) { return Audio().LoadSound(MakeWav(Tone(frames, 2, amp), 2, 16)); }
};

TEST_F(Sounds, ReachTheOutputAtLevelTimesMaster) {
    struct Case {
        float level, master;
    };
    // The two gains multiply: level 0.5 with master 0.5 leaves a quarter of kAmp, 0.125. Both are
    // set before the start, so no glide takes place and kSettle is enough.
    for (const Case c : {Case{1.0f, 1.0f}, Case{0.5f, 1.0f}, Case{1.0f, 0.25f}, Case{0.5f, 0.5f}, Case{0.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " master " << c.master);
        const int h = LoadTone(44100);
        Api().SetSoundMasterVolume(c.master);
        Api().SetSoundLevel(h, c.level);
        Api().StartSound(h, false);
        const Mix mix = Render(kSettle + 4000);
        EXPECT_NEAR(mix.Rms(0, kSettle, kSettle + 4000), SineRms(kAmp * c.level * c.master), 0.002);
        EXPECT_NEAR(mix.Rms(1, kSettle, kSettle + 4000), SineRms(kAmp * c.level * c.master), 0.002);
        // Unloaded in each round, or this one-second tone would still be sounding in the next
        // case's mix.
        Api().UnloadSound(h);
    }
}

TEST_F(Sounds, WavAndOggOfEveryLayoutPlayAtTheSameLevel) {
    // Mono sources are panned to the middle: their level is compared with a
    // mono 16-bit WAV, stereo ones with the exact source level.
    const int reference = Audio().LoadSound(MakeWav(Tone(8000, 1, kAmp), 1, 16));
    Api().StartSound(reference, false);
    const double monoRms = Render(kSettle + 4000).Rms(0, kSettle, kSettle + 4000);
    // Guards the comparisons below: with a silent reference, mono files that failed to play would
    // match it.
    ASSERT_GT(monoRms, 0.1);
    Api().UnloadSound(reference);

    struct Case {
        const char* name;
        Bytes file;
        double expected, tolerance;
    };
    // Tolerances follow the format: 16-bit PCM is nearly exact, 8-bit has coarser steps and Vorbis
    // is lossy. The 8000 frames outlast the 5000 rendered, so the measured window contains no
    // ending.
    const Case cases[] = {
        {"wav mono 8", MakeWav(Tone(8000, 1, kAmp), 1, 8), monoRms, 0.01},
        {"wav stereo 8", MakeWav(Tone(8000, 2, kAmp), 2, 8), SineRms(kAmp), 0.01},
        {"wav stereo 16", MakeWav(Tone(8000, 2, kAmp), 2, 16), SineRms(kAmp), 0.002},
        {"ogg mono", MakeOgg(Tone(8000, 1, kAmp), 1), monoRms, 0.02},
        {"ogg stereo", MakeOgg(Tone(8000, 2, kAmp), 2), SineRms(kAmp), 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int h = Audio().LoadSound(c.file);
        ASSERT_TRUE(Audio().Sound(h)->Loaded());
        Api().StartSound(h, false);
        const Mix mix = Render(kSettle + 4000);
        EXPECT_NEAR(mix.Rms(0, kSettle, kSettle + 4000), c.expected, c.tolerance);
        EXPECT_NEAR(mix.Rms(1, kSettle, kSettle + 4000), c.expected, c.tolerance);
        Api().UnloadSound(h);
    }
}

TEST_F(Sounds, PlayOnceOrLoopAndStartOverWhenStartedAgain) {
    const int h = LoadTone(2000);
    Api().StartSound(h, false);
    EXPECT_TRUE(Api().IsSoundPlaying(h));
    // Rendering well past the end both shows where the sound stops and lets its source reach the
    // stopped state checked below.
    Mix once = Render(6000);
    EXPECT_NEAR(once.LastAudible(), 2000, 5) << "a sound plays its length once";
    EXPECT_FALSE(Api().IsSoundPlaying(h));

    Api().StartSound(h, true);
    // The window from 6000 to 7000 lies in the fourth pass over the 2000 frames. Those are 20
    // whole periods, so the wave joins up at the seam and the level stays exact.
    const Mix looped = Render(7000);
    EXPECT_NEAR(looped.Rms(0, 6000, 7000), SineRms(kAmp), 0.002) << "a looping sound goes on";
    EXPECT_TRUE(Api().IsSoundPlaying(h));

    // The loop is now 1000 frames into a pass. Resuming there would end at about 1000 and looping
    // on would fill all 6000, so an end near 2000 proves both a restart and a single play.
    Api().StartSound(h, false);  // from the start again, no longer looping
    const Mix again = Render(6000);
    EXPECT_NEAR(again.LastAudible(), 2000, 5);
}

TEST_F(Sounds, StopSilencesAndPauseHoldsThePlace) {
    const int h = LoadTone(44100);
    Api().StartSound(h, true);
    Render(2000);
    Api().PauseSound(h);
    EXPECT_TRUE(Api().IsSoundPaused(h));
    EXPECT_FALSE(Api().IsSoundPlaying(h));
    // The first 500 frames are left out, so a short fade after the pause does not count as sound.
    EXPECT_LT(Render(3000).Rms(0, 500, 3000), 1e-4);

    Api().SetAudioPaused(false);  // resumes a paused main source
    EXPECT_TRUE(Api().IsSoundPlaying(h));
    EXPECT_NEAR(Render(3000).Rms(0, kSettle, 3000), SineRms(kAmp), 0.003);

    Api().StopSound(h);
    EXPECT_FALSE(Api().IsSoundPlaying(h));
    // Stopping must leave neither state behind, otherwise a later resume could bring the sound
    // back.
    EXPECT_FALSE(Api().IsSoundPaused(h));
    EXPECT_LT(Render(3000).Rms(0, 500, 3000), 1e-4);
}

TEST_F(Sounds, MasterVolumeScalesEverySoundAndKeepsTheirLevels) {
    const int a = LoadTone(44100);
    const int b = LoadTone(44100);
    Api().SetSoundLevel(a, 0.8f);
    Api().SetSoundLevel(b, 0.4f);
    Api().StartSound(a, true);
    // The sound has to be under way before the master changes, so that the change reaches a live
    // source and not only the next start.
    Render(kSettle);
    Api().SetSoundMasterVolume(0.0f);
    EXPECT_LT(Render(kGlide + 2000).Rms(0, kGlide, kGlide + 2000), 1e-4) << "master 0 silences every sound";
    Api().SetSoundMasterVolume(1.0f);
    // Muting must not overwrite the sound's own level: back at master 1, the amplitude is 0.5 *
    // 0.8 = 0.4 again.
    EXPECT_NEAR(Render(kGlide + 2000).Rms(0, kGlide, kGlide + 2000), SineRms(kAmp * 0.8), 0.003)
        << "its own level comes back";
    EXPECT_FLOAT_EQ(Api().SoundLevel(a), 0.8f);
    EXPECT_FLOAT_EQ(Api().SoundLevel(b), 0.4f);
    Api().StopSound(a);

    // Only b is heard from here, and it starts after the change, so there is no glide to wait for.
    // Its amplitude is 0.5 * 0.4 * 0.5 = 0.1.
    Api().SetSoundMasterVolume(0.5f);
    Api().StartSound(b, false);
    EXPECT_NEAR(Render(kSettle + 3000).Rms(0, kSettle, kSettle + 3000), SineRms(kAmp * 0.4 * 0.5), 0.002);
}

TEST_F(Sounds, CopiesOverlapAndTheSeventeenthCutsTheOldest) {
    // Small enough that even 16 copies in phase add up to 0.8 and stay below full scale.
    constexpr float kCopyAmp = 0.05f;
    // The first copy runs half a tone period ahead of the others, so it
    // cancels one of them for as long as it still sounds.
    struct Case {
        int copies;
        double expectedAmp;
    };
    // Two copies cancel to 0. Of 16, the first cancels one of the other 15, which leaves 14. The
    // 17th takes the place of the first, so the 16 that remain are all in phase and add up fully.
    for (const Case c : {Case{2, 0.0}, Case{16, 14 * kCopyAmp}, Case{17, 16 * kCopyAmp}}) {
        SCOPED_TRACE(testing::Message() << c.copies << " copies");
        const int h = LoadTone(44100, kCopyAmp);
        Api().StartSoundCopy(h);
        // 50 frames are half of the 100-frame period, which puts the first copy in opposite phase
        // to those started after it.
        Render(50);
        for (int i = 1; i < c.copies; ++i) Api().StartSoundCopy(h);
        EXPECT_EQ(Audio().Sound(h)->LiveCopies(), std::min(c.copies, SoundClip::kRingSize));
        EXPECT_NEAR(Render(kSettle + 2000).Rms(0, kSettle, kSettle + 2000), SineRms(c.expectedAmp), 0.002);
        EXPECT_FALSE(Api().IsSoundPlaying(h)) << "copies leave the main source alone";
        Api().UnloadSound(h);
    }
}

TEST_F(Sounds, FinishedCopiesAreReclaimedEveryHalfSecond) {
    const int h = LoadTone(500);
    for (int i = 0; i < 5; ++i) Api().StartSoundCopy(h);
    Render(1000);  // all five have played out
    const SoundClip& clip = *Audio().Sound(h);
    // The steps add up: 0.3 s is below the half-second mark and 0.2 s more reaches it. Until that
    // sweep, copies that have played out still count as live.
    Audio().Update(0.3f);
    EXPECT_EQ(clip.LiveCopies(), 5) << "not yet half a second";
    Audio().Update(0.2f);
    EXPECT_EQ(clip.LiveCopies(), 0);

    Api().StartSoundCopy(h);
    // Update passes the mark in one step but renders nothing, so this copy has not advanced and
    // must survive the sweep.
    Audio().Update(0.6f);
    EXPECT_EQ(clip.LiveCopies(), 1) << "a copy still playing is kept";
}

// Covers three cases at once: a playing main source, one stopped beforehand, and a copy whose main
// source was not started.
TEST_F(Sounds, SetAudioPausedPausesAndResumesOnlyWhatWasPlaying) {
    const int playing = LoadTone(44100);
    const int stopped = LoadTone(44100);
    const int copied = LoadTone(44100);
    Api().StartSound(playing, true);
    Api().StartSound(stopped, false);
    Api().StopSound(stopped);
    Api().StartSoundCopy(copied);

    Api().SetAudioPaused(true);
    EXPECT_TRUE(Api().IsSoundPaused(playing));
    EXPECT_FALSE(Api().IsSoundPaused(stopped));
    // With one main source paused and another stopped, the copy is the only thing sounding, so the
    // mix must hold exactly one tone's level.
    EXPECT_NEAR(Render(kSettle + 3000).Rms(0, kSettle, kSettle + 3000), SineRms(kAmp), 0.003)
        << "a copy is neither paused nor resumed";

    Api().SetAudioPaused(false);
    EXPECT_TRUE(Api().IsSoundPlaying(playing));
    EXPECT_FALSE(Api().IsSoundPlaying(stopped)) << "a sound stopped before stays stopped";
}

TEST_F(Sounds, UnloadingFreesTheBufferEvenWhilePlaying) {
    const int h = LoadTone(44100);
    Api().StartSound(h, true);
    Api().StartSoundCopy(h);
    Api().StartSoundCopy(h);
    Render(1000);
    // The OpenAL names are noted now, since the clip cannot be asked for them once it is unloaded.
    const ALuint buffer = Audio().Sound(h)->Buffer().Id();
    const ALuint source = Audio().Sound(h)->MainSource().Id();
    ASSERT_TRUE(alIsBuffer(buffer));
    Api().UnloadSound(h);
    // OpenAL refuses to delete a buffer that is still attached to a source, so the main source and
    // both copies must let go of it first.
    EXPECT_FALSE(alIsBuffer(buffer)) << "the buffer leaked: a source still held it";
    EXPECT_FALSE(alIsSource(source));
    EXPECT_EQ(Audio().LoadSound(MakeWav(Tone(100, 1, kAmp), 1, 16)), h) << "the handle is free again";
}

TEST_F(Sounds, EverySoundGetsItsMainSourceAndAFullRing) {
    const Bytes wav = MakeWav(Tone(64, 1, kAmp), 1, 16);
    // Handles are given out from 1 upwards without gaps, which the loops below rely on.
    for (int i = 1; i <= AudioSystem::kMaxSounds; ++i) ASSERT_EQ(Audio().LoadSound(wav), i);
    // Nothing is rendered in between, so even these 64-frame sounds cannot finish and give up
    // their places in the ring.
    for (int h = 1; h <= AudioSystem::kMaxSounds; ++h)
        for (int i = 0; i < SoundClip::kRingSize; ++i) Api().StartSoundCopy(h);
    int silent = 0;
    for (int h = 1; h <= AudioSystem::kMaxSounds; ++h) {
        const SoundClip& clip = *Audio().Sound(h);
        // Adds one for a missing main source and one for each ring place left empty, so 0 means
        // that all the sources were made.
        silent += (clip.MainSource() ? 0 : 1) + (SoundClip::kRingSize - clip.LiveCopies());
    }
    EXPECT_EQ(silent, 0) << "sources the context could not make";
    // And the streams still get theirs.
    const int music = Audio().OpenMusic(MakeOgg(Tone(4410, 1, kAmp), 1));
    ASSERT_NE(music, 0);
    EXPECT_TRUE(Audio().Music(music)->Source());
}

TEST_F(Sounds, WithNoSourceLeftSoundsAndStreamsAreSilentAndHarmless) {
    // Someone else has taken every source the context can make.
    std::vector<ALuint> taken;
    for (;;) {
        // OpenAL keeps an error until it is read, so an old one is cleared first; otherwise it
        // would be taken for a failed alGenSources and end the loop early.
        alGetError();
        ALuint id = 0;
        alGenSources(1, &id);
        if (alGetError() != AL_NO_ERROR || id == 0) break;
        taken.push_back(id);
    }
    // Makes sure the context really offered at least the budgeted number of sources before they
    // were used up.
    ASSERT_GE(taken.size(), static_cast<size_t>(AudioSystem::kSourceBudget));

    const int h = LoadTone(4000);
    ASSERT_NE(h, 0) << "the handle is given all the same";
    EXPECT_FALSE(Audio().Sound(h)->MainSource());
    Api().StartSound(h, true);
    Api().StartSoundCopy(h);
    EXPECT_FALSE(Api().IsSoundPlaying(h));
    const int music = Audio().OpenMusic(MakeOgg(Tone(4000, 1, kAmp), 1));
    ASSERT_NE(music, 0);
    Api().StartMusic(music, true, 0.0f);
    // One-shots need a source too; without one, none may stay marked as in use.
    Audio().PlayOneShot(MakeOgg(Tone(4000, 1, kAmp), 1), 1.0f);
    EXPECT_LT(Play(4000).Rms(0), 1e-6);
    EXPECT_EQ(Audio().OneShotsInUse(), 0);
    // Unloading and closing must also work for objects that did not get a source.
    Api().UnloadSound(h);
    Api().CloseMusic(music);
    alDeleteSources(static_cast<ALsizei>(taken.size()), taken.data());
}

// The device players get: the system's default output (here OpenAL's
// null driver, which mixes in real time into nothing).
class DefaultDevice : public AudioTest {};

TEST_F(DefaultDevice, OpensAndPlays) {
    // This device runs on its own clock, so the test checks states only and does not measure a
    // mix. The main sound loops, and the copies last a full second, long enough to be counted
    // while still playing.
    OpenAudio(sys::AudioOutput::Default);
    const int h = Audio().LoadSound(MakeWav(Tone(44100, 2, kAmp), 2, 16));
    Api().StartSound(h, true);
    EXPECT_TRUE(Api().IsSoundPlaying(h));
    for (int i = 0; i < SoundClip::kRingSize; ++i) Api().StartSoundCopy(h);
    EXPECT_EQ(Audio().Sound(h)->LiveCopies(), SoundClip::kRingSize);
    Api().StopSound(h);
    EXPECT_FALSE(Api().IsSoundPlaying(h));
}

}  // namespace
}  // namespace audiotest
