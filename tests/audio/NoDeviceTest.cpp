// Without any audio device every operation on every handle is harmless, and
// handles are handed out exactly as with a device.
#include "AudioFixtures.h"

namespace audiotest {
namespace {

// Handles, flags and levels work without a source to play on. The tests therefore check
// bookkeeping: which handle comes back, what a query answers, and when an update drops a stream
// that makes no sound.
class NoDevice : public AudioTest {
protected:
    void SetUp() override { OpenAudio(sys::AudioOutput::None); }
};

TEST_F(NoDevice, OpensSilentAndHandsOutHandlesAsWithADevice) {
    EXPECT_FALSE(Audio().HasDevice());
    const Bytes wav = MakeWav(Tone(4410, 1, 0.5f), 1, 16);
    const Bytes ogg = MakeOgg(Tone(4410, 2, 0.5f), 2);

    EXPECT_EQ(Audio().LoadSound(wav), 1);
    EXPECT_EQ(Api().LoadSound("missing.wav"), 2) << "a missing file still takes a handle";
    ASSERT_NE(Audio().Sound(1), nullptr);
    EXPECT_TRUE(Audio().Sound(1)->Loaded()) << "the file is still decoded";
    EXPECT_FALSE(Audio().Sound(2)->Loaded());

    EXPECT_EQ(Audio().OpenMusic(ogg), 1);
    EXPECT_EQ(Audio().OpenMusic(wav), 0) << "music is Ogg Vorbis only";
    EXPECT_EQ(Api().OpenMusic("missing.ogg"), 0);

    // Handles 1 and 2 are taken, so the loop fills 3 to 255. A sound object needs a handle of its
    // own, and with none left its creation gives null.
    for (int i = 3; i <= 255; ++i) ASSERT_EQ(Audio().LoadSound(wav), i);
    EXPECT_EQ(Audio().LoadSound(wav), 0) << "all 255 handles taken";
    EXPECT_EQ(Api().CreateSoundObject("x.wav"), nullptr);
}

TEST_F(NoDevice, EveryOperationOnEveryHandleIsHarmless) {
    const int sound = Audio().LoadSound(MakeWav(Tone(4410, 2, 0.5f), 2, 16));
    const int music = Audio().OpenMusic(MakeOgg(Tone(4410, 2, 0.5f), 2));
    ASSERT_EQ(sound, 1);
    ASSERT_EQ(music, 1);
    c_DRUX& api = Api();
    // The edges of both ranges: below the first handle, the open handle 1, a free one, the last
    // music handle 31 and the one past it, the last sound handle 255 and beyond. Handle 1 is open
    // both as a sound and as a music stream, so the conditions on h single it out.
    for (int h : {-1, 0, sound, 2, 31, 32, 255, 256, 100000}) {
        SCOPED_TRACE(h);
        api.StartSound(h, true);
        api.StartSoundCopy(h);
        api.PauseSound(h);
        api.SetSoundLevel(h, 0.25f);
        EXPECT_FALSE(api.IsSoundPlaying(h));
        EXPECT_FALSE(api.IsSoundPaused(h));
        EXPECT_FLOAT_EQ(api.SoundLevel(h), h == sound ? 0.25f : 0.0f);
        api.StopSound(h);

        api.StartMusic(h, true, 0.0f);
        EXPECT_EQ(api.IsMusicPlaying(h), h == music) << "the playing flag is set until the update";
        api.PauseMusic(h);
        EXPECT_FALSE(api.IsMusicPaused(h));
        api.SetMusicLevel(h, 0.5f);
        EXPECT_FLOAT_EQ(api.MusicLevel(h), h == music ? 0.5f : 0.0f);
        api.StopMusic(h, 0.0f);
        EXPECT_FALSE(api.IsMusicPlaying(h));
        api.StartMusic(h, false, 5.0f);
        EXPECT_EQ(api.IsMusicFading(h), h == music);
        api.StopMusic(h, 0.0f);
    }
    api.SetAudioPaused(true);
    api.SetAudioPaused(false);
    api.SetSoundMasterVolume(0.5f);
    api.SetMusicMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(api.SoundMasterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(api.MusicMasterVolume(), 0.25f);
    Audio().Update(1.0f);
    for (int h : {-1, 0, 2, 256}) {
        api.UnloadSound(h);
        api.CloseMusic(h);
    }
    // The second call of each pair meets a handle that is already free.
    api.UnloadSound(sound);
    api.UnloadSound(sound);
    api.CloseMusic(music);
    api.CloseMusic(music);
    EXPECT_EQ(Audio().Sound(sound), nullptr);
    EXPECT_EQ(Audio().Music(music), nullptr);
}

TEST_F(NoDevice, StreamsFinishAtTheUpdateOnceTheirFadeHasRun) {
    const Bytes ogg = MakeOgg(Tone(44100, 2, 0.5f), 2);
    const int music = Audio().OpenMusic(ogg);
    Api().StartMusic(music, true, 1.0f);
    // An interval of 1 ms and 2 ms per pass give one step each time. The 100th update ends the
    // fade and, in the same call, the stream, although it was started as looping. The fade delays
    // the end that a silent stream otherwise meets at its first update.
    for (int step = 0; step < 100; ++step) {
        ASSERT_TRUE(Api().IsMusicPlaying(music)) << "step " << step;
        Clock().AdvanceClock(2);
        Audio().Update(0.002f);
    }
    EXPECT_FALSE(Api().IsMusicFading(music));
    EXPECT_FALSE(Api().IsMusicPlaying(music));

    Audio().PlayOneShot(ogg, 1.0f);
    EXPECT_EQ(Audio().OneShotsInUse(), 1);
    Audio().Update(0.0f);
    EXPECT_EQ(Audio().OneShotsInUse(), 0) << "a silent one-shot is freed at once";
}

TEST_F(NoDevice, ClosedSystemAnswersNothingAndReopens) {
    Audio().LoadSound(MakeWav(Tone(100, 1, 0.5f), 1, 8));
    Audio().Close();
    EXPECT_FALSE(Audio().IsOpen());
    EXPECT_EQ(Audio().Sound(1), nullptr) << "closing unloads every sound";
    // An open system would give a handle even for a missing file; a closed one gives 0.
    EXPECT_EQ(Api().LoadSound("a.wav"), 0);
    EXPECT_EQ(Audio().OpenMusic(MakeOgg(Tone(4410, 1, 0.5f), 1)), 0);
    Api().PlayOneShot("a.ogg", 1.0f);
    Audio().Update(0.1f);
    Audio().Close();

    // Set while closed, to show that opening overwrites it.
    Api().SetSoundMasterVolume(0.3f);
    ASSERT_TRUE(Audio().Open());
    EXPECT_FLOAT_EQ(Api().SoundMasterVolume(), 1.0f) << "opening sets both master volumes to 1";
    EXPECT_FLOAT_EQ(Api().MusicMasterVolume(), 1.0f);
    EXPECT_EQ(Audio().LoadSound(MakeWav(Tone(100, 1, 0.5f), 1, 8)), 1);
}

TEST_F(NoDevice, SoundObjectWrapsAHandleAndReleasingUnloadsIt) {
    DRUX_SOUND2* object = Api().CreateSoundObject("click.wav");
    ASSERT_NE(object, nullptr);
    ASSERT_NE(Audio().Sound(1), nullptr);
    object->StartSound(1);
    EXPECT_FALSE(object->IsSoundPlaying());
    EXPECT_FALSE(object->IsSoundPaused());
    object->SetSoundLevel(0.5f);
    // The level set just before does not stick here, unlike that of the decoded sound in the test
    // of every handle, which reads back 0.25.
    EXPECT_FLOAT_EQ(object->SoundLevel(), 0.0f);
    Api().ReleaseSoundObject(object);
    EXPECT_EQ(Audio().Sound(1), nullptr);
    Api().ReleaseSoundObject(nullptr);
}

}  // namespace
}  // namespace audiotest
