// The game program itself in a real window on a private X server, played
// with xdotool from a fresh player folder: the splash pictures clicked
// through, the loading screen, the first-run name typed, a volume set in
// the options, Play chosen, the opening comic left by taps on its button
// (press and release sent together), and the window closed with Alt+F4. The
// program ends with 0 and its files hold the player. Each step acts again
// until what it waits for shows on the screen or in the player files, so a
// slow machine only makes the run longer. The screens are left in the build
// folder for a person to look at (artifacts/xvfb-*.png).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "support/GeneratedGameFolder.h"
#include "support/TempFolder.h"
#include "support/XvfbDisplay.h"
#include "tools/contentgen/Image.h"

namespace fs = std::filesystem;

namespace {

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The first line a command prints; empty when it printed nothing.
std::string FirstLine(const std::string& command) {
    std::string line;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        if (fgets(buffer, sizeof buffer, p)) line = buffer;
        pclose(p);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

template <typename Record>
bool ReadRecord(const fs::path& file, Record* r) {
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(r), sizeof *r);
    return in.gcount() == std::streamsize(sizeof *r);
}

// The whole X screen, as a picture.
struct Screen {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    bool Read(const fs::path& ppm) {
        std::ifstream in(ppm, std::ios::binary);
        std::string magic;
        int maxValue = 0;
        in >> magic >> width >> height >> maxValue;
        in.get();
        if (magic == "P6" && width > 0 && height > 0 && maxValue == 255) {
            rgb.resize(size_t(width) * size_t(height) * 3);
            in.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
            if (in.gcount() == std::streamsize(rgb.size())) return true;
        }
        *this = Screen{};
        return false;
    }
    int Channel(int x, int y, int c) const { return rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)]; }
};

class GameOnXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.Installed()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(display_.Running()) << display_.Error();
        for (const char* program : {"xdotool", "import"})
            if (!test::ProgramOnPath(program)) GTEST_SKIP() << program << " is not installed";
        std::string error;
        const fs::path generated = test::GeneratedGameFolder(&error);
        ASSERT_FALSE(generated.empty()) << error;
        // The program writes its splash copies into its own folder.
        fs::copy(generated, Game(), fs::copy_options::recursive);
        setenv("HOME", (folder_.Path() / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder_.Path() / "home" / "data").c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 0);
        // Mesa and libdbus leak at exit (see tests/CMakeLists.txt), which
        // would turn the program's own exit code into the sanitizer's.
        const char* asan = std::getenv("ASAN_OPTIONS");
        asan_ = asan ? asan : "";
        setenv("ASAN_OPTIONS", (asan_ + (asan_.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    }
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        unsetenv("SDL_VIDEODRIVER");
        setenv("ASAN_OPTIONS", asan_.c_str(), 1);
        if (!home_.empty()) setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }

    fs::path Game() const { return folder_.Path() / "game"; }
    fs::path Players() const { return folder_.Path() / "home" / "data" / "Tavril2"; }

    bool Start() {
        const char* argv[] = {TAVRIL_GAME_PROGRAM, nullptr};
        const fs::path here = fs::current_path();
        fs::current_path(Game());  // the game runs in its folder
        const bool spawned =
            posix_spawn(&pid_, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) == 0;
        fs::current_path(here);
        if (!spawned) return false;
        window_ = FirstLine("timeout 30 xdotool search --sync --name '^Tavril$' 2>/dev/null");
        return !window_.empty();
    }

    // The window's pixel for a point of the game's 1024 x 768 screen (it
    // starts full screen, letterboxed).
    std::pair<int, int> WindowPoint(float x, float y) const {
        int w = 0, h = 0;
        std::sscanf(FirstLine("xdotool getwindowgeometry " + window_ + " | grep Geometry").c_str(),
                    " Geometry: %dx%d", &w, &h);
        const float s = std::min(w / 1024.0f, h / 768.0f);
        return {int(x * s + (w - 1024 * s) / 2), int(y * s + (h - 768 * s) / 2)};
    }
    // Held for a tenth of a second, as a hand clicks.
    void Click(float x, float y) {
        const auto [wx, wy] = WindowPoint(x, y);
        test::RunProgram({"xdotool", "mousemove", "--window", window_, std::to_string(wx), std::to_string(wy),
                          "sleep", "0.05", "mousedown", "1", "sleep", "0.1", "mouseup", "1"});
    }
    // Pressed and released at once, as `xdotool click` and a touchpad's tap
    // send them: both reach the game between two of its frames.
    void Tap(float x, float y) {
        const auto [wx, wy] = WindowPoint(x, y);
        test::RunProgram({"xdotool", "mousemove", "--window", window_, std::to_string(wx), std::to_string(wy),
                          "sleep", "0.05", "click", "1"});
    }
    // At a typist's pace: the name entry takes the last key of each frame,
    // and a sanitized build on a software renderer draws few frames.
    void Keys(std::vector<std::string> keys) {
        keys.insert(keys.begin(), {"xdotool", "key", "--delay", "250"});
        test::RunProgram(keys);
    }
    // The screen kept as artifacts/<name>.png and handed back.
    Screen Shoot(const std::string& name) {
        const fs::path ppm = folder_.Path() / "shot.ppm";
        Screen screen;
        if (test::RunProgram({"import", "-window", "root", "-depth", "8", ppm.string()}) != 0 || !screen.Read(ppm)) return screen;
        contentgen::Image image(screen.width, screen.height);
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x)
                image.Set(x, y,
                          0xFF000000u | uint32_t(screen.Channel(x, y, 0)) << 16 |
                              uint32_t(screen.Channel(x, y, 1)) << 8 | uint32_t(screen.Channel(x, y, 2)));
        const fs::path out = fs::path(TAVRIL_BINARY_DIR) / "artifacts" / ("xvfb-" + name + ".png");
        fs::create_directories(out.parent_path());
        const std::vector<uint8_t> png = image.EncodePng();
        std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        RecordProperty(name, out.string());
        return screen;
    }
    // Acts until done holds, for at most limitMs of wall time.
    static bool Until(const std::function<bool()>& done, const std::function<void()>& act, int limitMs) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            act();
            if (done()) return true;
        }
        return false;
    }
    // The program's exit code; -1 when it did not end within limitMs.
    int WaitForExit(int limitMs) {
        for (int waited = 0; waited < limitMs; waited += 100) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            Sleep(100);
        }
        return -1;
    }
    ProfileBlock SavedPlayer() const {
        ProfileBlock p{};
        if (!ReadRecord(Players() / "User_0.dat", &p)) p = ProfileBlock{};
        return p;
    }

    test::XvfbDisplay display_{1024, 768};
    test::TempFolder folder_;
    const std::string home_ = std::getenv("HOME") ? std::getenv("HOME") : "";
    std::string asan_;
    pid_t pid_ = -1;
    std::string window_;
};

TEST_F(GameOnXvfb, AFirstRunPlayedWithTheMouseAndKeyboardEndsByAltF4WithZero) {
    ASSERT_TRUE(Start()) << "no window named Tavril";
    // The first splash picture's water: blue at the middle of its left side.
    const auto splashShown = [&] {
        const Screen s = Shoot("1-logo");
        return s.width > 0 && s.Channel(100, 512, 2) > s.Channel(100, 512, 0) + 30;
    };
    ASSERT_TRUE(Until(splashShown, [&] { Sleep(300); }, 30000)) << "no splash picture";

    // Clicks skip the pictures and end the loading, until the main menu's
    // bright water shows with the name window's dark edit box over the
    // oyster.
    const auto nameAsked = [&] {
        const Screen s = Shoot("2-name");
        if (s.width == 0) return false;
        const auto [wx, wy] = WindowPoint(512, 40);
        const auto [ex, ey] = WindowPoint(511, 400);
        return s.Channel(wx, wy, 1) > 170 && s.Channel(ex, ey, 0) < 50 && s.Channel(ex, ey, 1) < 70;
    };
    ASSERT_TRUE(Until(nameAsked, [&] { Click(512, 100), Sleep(700); }, 90000)) << "no name window";
    Sleep(1000);  // at rest
    Keys({"M", "a", "r", "i", "n", "a"});
    Sleep(300);
    Shoot("2-name");
    Click(511, 449);  // the name window's OK
    ASSERT_TRUE(Until([&] { return SavedPlayer().playerName[0] != 0; }, [&] { Sleep(200); }, 10000))
        << "no player saved";
    EXPECT_STREQ(SavedPlayer().playerName, "Marina");
    Sleep(3000);
    Shoot("3-menu");

    // The options: the music slider a quarter along (saved as it changes).
    ASSERT_TRUE(Until([&] { return std::abs(SavedPlayer().musicVolume - 0.27f) < 0.05f; },
                      [&] {
                          Click(317, 682);  // the oyster's options choice
                          Sleep(1500);
                          Shoot("4-options");
                          Click(381.5f + 260 * 0.25f, 385);
                          Sleep(400);
                      },
                      30000))
        << "the music volume never reached the player files";
    Click(511, 550);  // the options' OK
    Sleep(1500);
    // Play: a player who has not started yet goes to the opening comic,
    // then the map.
    Click(187, 682);
    Sleep(3000);
    Shoot("5-play");

    // The comic, by taps: one on the page shows it whole, one on Next turns
    // to the second page, and the same two there end it with OK, until the
    // map's sand shows at the bottom.
    const auto mapShown = [&] {
        const Screen s = Shoot("6-map");
        if (s.width == 0) return false;
        const auto [sx, sy] = WindowPoint(512, 700);
        return s.Channel(sx, sy, 0) > 170 && s.Channel(sx, sy, 1) > 150;
    };
    ASSERT_TRUE(Until(mapShown, [&] { Tap(300, 300), Sleep(700), Tap(948, 726), Sleep(1500); }, 60000))
        << "the comic's button never took a tap";

    Keys({"alt+F4"});
    EXPECT_EQ(WaitForExit(30000), 0);
    SaveBlock save{};
    ASSERT_TRUE(ReadRecord(Players() / "user.cfg", &save));
    EXPECT_EQ(save.currentSlot, 0);
    EXPECT_STREQ(SavedPlayer().playerName, "Marina");
    EXPECT_EQ(SavedPlayer().storyFlags[0], 1) << "the opening comic was seen to its end";
    EXPECT_TRUE(fs::exists(Game() / "logo" / "logo2.jpg")) << "the entry point's splash copies";
}

}  // namespace
