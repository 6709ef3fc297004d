// One-shot streams: played once at their own volume, then their slot is freed.
#include "AudioFixtures.h"

namespace audiotest {
namespace {

// One-shots have no handle, so the tests follow them through the mix and the number of slots in
// use, which falls when an update finds one finished.
class OneShots : public AudioTest {
protected:
    void SetUp() override { OpenAudio(); }
};

TEST_F(OneShots, PlayOnceAtTheirVolumeAndFreeTheirSlot) {
    Api().SetSoundMasterVolume(0.25f);
    Api().SetMusicMasterVolume(0.25f);
    Audio().PlayOneShot(MakeOgg(Tone(kRate / 2, 2, 0.5f), 2), 0.5f);
    EXPECT_EQ(Audio().OneShotsInUse(), 1);
    const Mix mix = Play(kRate);
    // 0.5 x 0.5 is amplitude 0.25, RMS 0.177. With either master volume applied it would be 0.044.
    EXPECT_NEAR(mix.Rms(0, 2000, kRate / 2 - 2000), SineRms(0.25), 0.01) << "no master volume applies";
    EXPECT_NEAR(mix.LastAudible(), kRate / 2, 200) << "once";
    EXPECT_EQ(Audio().OneShotsInUse(), 0);
}

TEST_F(OneShots, AShortOneIsHeard) {
    // 2,000 mono samples fill less than a quarter of one 8,192-sample buffer.
    Audio().PlayOneShot(MakeOgg(Tone(2000, 1, 0.5f), 1), 1.0f);
    const Mix mix = Play(10000);
    EXPECT_NEAR(mix.FirstAudible(), 0, 5);
    EXPECT_NEAR(mix.LastAudible(), 2000, 100);
    EXPECT_GT(mix.Rms(0, 200, 1800), 0.15);
    EXPECT_EQ(Audio().OneShotsInUse(), 0);
}

TEST_F(OneShots, ThirtyTwoSoundAtOnceAndUnreadableFilesTakeNoSlot) {
    Api().PlayOneShot("missing.ogg", 1.0f);
    Audio().PlayOneShot(MakeWav(Tone(4000, 1, 0.5f), 1, 16), 1.0f);
    EXPECT_EQ(Audio().OneShotsInUse(), 0);

    // At amplitude 0.01 even 32 in step add up to 0.32, well below full scale.
    const Bytes ogg = MakeOgg(Tone(kRate, 1, 0.01f), 1);
    for (int i = 0; i < 33; ++i) Audio().PlayOneShot(ogg, 1.0f);
    EXPECT_EQ(Audio().OneShotsInUse(), AudioSystem::kOneShotSlots) << "the 33rd is dropped";
    Play(kRate + 20000);
    EXPECT_EQ(Audio().OneShotsInUse(), 0);
}

TEST_F(OneShots, PausedOnesWaitForResume) {
    Audio().PlayOneShot(MakeOgg(Tone(20000, 2, 0.5f), 2), 1.0f);
    Play(5000);
    Api().SetAudioPaused(true);
    EXPECT_LT(Play(30000).Rms(0, 1000, 30000), 1e-4);
    EXPECT_EQ(Audio().OneShotsInUse(), 1) << "a paused one-shot is not finished";
    Api().SetAudioPaused(false);
    // 15,000 of the 20,000 frames were left. A restart would sound until 20,000, outside the
    // tolerance of 2,048.
    EXPECT_NEAR(Play(30000).LastAudible(), 15000, 2 * 1024);
    EXPECT_EQ(Audio().OneShotsInUse(), 0);
}

}  // namespace
}  // namespace audiotest
