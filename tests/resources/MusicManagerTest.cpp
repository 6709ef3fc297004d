// The music manager switching tracks by name, with fades run on the
// platform's millisecond tick source.
#include "ResourceFixture.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/resources/druxMusicMgr.h"
#include "engine/resources/druxResMgr.h"
#include "tools/contentgen/Audio.h"

namespace {

class MusicManager : public ResourceTest {
protected:
    void SetUp() override {
        std::vector<uint8_t> ogg;
        std::string error;
        // A single short loop serves all the tracks, since the checks are about channels and fades
        // and not about what is heard.
        ASSERT_TRUE(contentgen::EncodeVorbis(contentgen::ComposeLoop(5, 2, 120, {57}, 22050), 0.1f, &ogg, &error))
            << error;
        Write("menu.ogg", ogg);
        Write("about.ogg", ogg);
        Write("m.zev",
              "MUSIC menu { FILENAME = \"menu.ogg\" }\nMUSIC about { FILENAME = \"about.ogg\" }\n"
              "MUSIC \"a_rather_long_track_name\" { FILENAME = \"menu.ogg\" }\n");
        // Loaded only once the script and its audio files exist.
        resources_.LoadScript("m.zev");
    }
    // Runs the audio updates for ms milliseconds of the tick source.
    void Run(int ms) {
        // The tick source and the audio update move together in steps of 2 ms, so an odd time is
        // rounded up: Run(3) advances 4 ms.
        for (int t = 0; t < ms; t += 2) {
            backend().AdvanceClock(2);
            drux().Audio().Update(0.002f);
        }
    }
    bool Playing(const char* name) { return drux().IsMusicPlaying(resources_.MusicByName(name)); }
    bool Fading(const char* name) { return drux().IsMusicFading(resources_.MusicByName(name)); }

    druxResMgr resources_;
};

TEST_F(MusicManager, PlayingTwiceStartsOnce) {
    druxMusicMgr music(&resources_);
    // The last argument is the length of a fade step in milliseconds. At 100 steps the fade lasts
    // 600 ms, so it is still running after Run(100) and over after 700 more.
    music.Play("menu", 1, 6.0f);
    ASSERT_TRUE(Playing("menu"));
    Run(100);
    music.Play("menu", 1, 6.0f);
    EXPECT_EQ(music.ChannelCount(), 1);
    EXPECT_TRUE(Fading("menu")) << "the fade-in was not restarted";
    Run(700);
    EXPECT_FALSE(Fading("menu")) << "100 steps of 6 ms";
}

TEST_F(MusicManager, SwitchingTracksWithFades) {
    druxMusicMgr music(&resources_);
    music.Play("menu", 1, 6.0f);
    Run(700);
    music.Stop("menu", 6.0f);
    music.Play("about", 1, 6.0f);
    // A track that is fading out keeps its channel, so both are counted.
    EXPECT_EQ(music.ChannelCount(), 2);
    EXPECT_TRUE(Playing("menu")) << "fading out";
    EXPECT_TRUE(Playing("about"));
    Run(700);
    EXPECT_FALSE(Playing("menu"));
    EXPECT_TRUE(Playing("about"));
    // Even a silent channel stays until Purge, which drops menu's and keeps the one still playing.
    music.Purge();
    EXPECT_EQ(music.ChannelCount(), 1);
}

TEST_F(MusicManager, PlayDuringTheFadeOutDoesNothing) {
    druxMusicMgr music(&resources_);
    music.Play("menu", 1, 0.0f);
    music.Stop("menu", 6.0f);
    Run(100);
    // Only 100 ms of the 600 ms fade-out have passed, so this call neither turns the fade round
    // nor adds a channel.
    music.Play("menu", 1, 6.0f);
    EXPECT_EQ(music.ChannelCount(), 1);
    Run(700);
    EXPECT_FALSE(Playing("menu")) << "the track faded out and stays silent";
    music.Play("menu", 1, 0.0f);
    EXPECT_TRUE(Playing("menu")) << "once silent, Play starts it again";
    EXPECT_EQ(music.ChannelCount(), 1);
}

TEST_F(MusicManager, UnknownNamesAndLongNames) {
    druxMusicMgr music(&resources_);
    // Stop does not create a channel for a name it does not know, while Play below does, even
    // though the name has no track.
    music.Stop("never", 6.0f);
    EXPECT_EQ(music.ChannelCount(), 0);
    music.Play("undeclared", 1, 6.0f);
    EXPECT_EQ(music.ChannelCount(), 1);
    music.Purge();
    EXPECT_EQ(music.ChannelCount(), 0) << "a channel without a track is purged";
    // A null name does not even get an empty channel.
    music.Play(nullptr, 1, 0.0f);
    EXPECT_EQ(music.ChannelCount(), 0);

    music.Play("a_rather_long_track_name", 1, 6.0f);
    Run(100);
    music.Play("a_rather_long_track_name", 1, 6.0f);
    EXPECT_EQ(music.ChannelCount(), 1) << "a name past 11 characters still compares equal";
    music.Stop("a_rather_long_track_name", 0.0f);
    EXPECT_FALSE(Playing("a_rather_long_track_name"));
}

}  // namespace
