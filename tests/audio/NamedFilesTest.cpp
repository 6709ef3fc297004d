// Sounds, music and one-shots opened by name through the search sources.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AudioFixtures.h"

namespace audiotest {
namespace {

// Each test gets its own temporary folder with one sound and one music file, mounted as a search
// source once the audio system is open.
class NamedFiles : public AudioTest {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavril-audio-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, so the folder's real name is known
        // after the call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Write("tone.wav", MakeWav(Tone(4000, 2, 0.5f), 2, 16));
        Write("music.ogg", MakeOgg(Tone(20000, 2, 0.5f), 2));
        OpenAudio();
        ASSERT_TRUE(Api().MountSource(folder_.c_str(), false));
    }
    void TearDown() override {
        // The source is unmounted before its folder goes. The error_code overload keeps a failed
        // removal from throwing.
        Api().UnmountAllSources();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    void Write(const char* name, const Bytes& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything opens it.
        std::ofstream(std::filesystem::path(folder_) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string folder_;
};

TEST_F(NamedFiles, AreReadThroughTheSearchSources) {
    const int sound = Api().LoadSound("tone.wav");
    ASSERT_NE(sound, 0);
    EXPECT_TRUE(Audio().Sound(sound)->Loaded());
    Api().StartSound(sound, false);
    EXPECT_GT(Render(3000).Rms(0, 1000, 3000), 0.3);

    const int music = Api().OpenMusic("music.ogg");
    ASSERT_NE(music, 0);
    EXPECT_EQ(Api().OpenMusic("tone.wav"), 0);
    Api().StartMusic(music, false, 0.0f);
    // The last 1,000 frames of the sound mix in here but end long before frame 20,000.
    EXPECT_NEAR(Play(30000).LastAudible(), 20000, 200);

    Api().PlayOneShot("music.ogg", 1.0f);
    Api().PlayOneShot("nothing.ogg", 1.0f);
    EXPECT_EQ(Audio().OneShotsInUse(), 1);

    DRUX_SOUND2* object = Api().CreateSoundObject("tone.wav");
    ASSERT_NE(object, nullptr);
    Api().ReleaseSoundObject(object);
}

}  // namespace
}  // namespace audiotest
