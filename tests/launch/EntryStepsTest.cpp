/*
 * Exercises the steps around the program's entry against real temporary folders: replacing logo
 * pictures with splash pictures, starting the programs beside the game, and making the per-user
 * data folder. File contents serve as evidence, as each picture holds a word naming its source and
 * each script leaves a file where it ran. Started programs run on their own, so the tests poll or
 * pause before looking. The data folder test steers MakeAppDataPath through environment variables,
 * which apply to the whole process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "launch/EntrySteps.h"
#include "launch/MakeAppDataPath.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The order turns round: with both pictures splash2 becomes logo1 and splash1 becomes logo2, while
// a single picture becomes logo1 whichever it is. Old .jpg logos go even when nothing replaces
// them, in either letter case, but the .png stays.
TEST(SplashCopies, CopyTheSplashPicturesOverTheOldLogos) {
    const struct {
        const char* name;
        bool splash1, splash2, logoFolder;
        const char *logo1, *logo2;
    } cases[] = {
        {"both", true, true, true, "two", "one"},
        {"only the first", true, false, true, "one", "<missing>"},
        {"only the second", false, true, true, "two", "<missing>"},
        {"none", false, false, true, "<missing>", "<missing>"},
        {"no logo folder", true, true, false, "<missing>", "<missing>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        if (c.splash1) dir.Write("fsdata/splash1.jpg", "one");
        if (c.splash2) dir.Write("fsdata/splash2.jpg", "two");
        if (c.logoFolder) {
            dir.Write("logo/logo1.jpg", "old");
            dir.Write("logo/logo2.jpg", "old");
            dir.Write("logo/other.JPG", "old");
            dir.Write("logo/keep.png", "kept");
        }
        PrepareSplashCopies(dir.Path());
        EXPECT_EQ(dir.Read("logo/logo1.jpg"), c.logo1);
        EXPECT_EQ(dir.Read("logo/logo2.jpg"), c.logo2);
        EXPECT_EQ(dir.Read("logo/other.JPG"), "<missing>");
        EXPECT_EQ(dir.Read("logo/keep.png"), c.logoFolder ? "kept" : "<missing>");
    }
}

// Polls up to 500 times, 10 ms apart, so a program that fails to start costs about 5 s and not a
// hang.
bool WaitFor(const fs::path& file) {
    for (int i = 0; i < 500; ++i) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void Script(const test::TempFolder& dir, const std::string& relative, const std::string& body) {
    const fs::path file = dir.Write(relative, "#!/bin/sh\n" + body + "\n");
    chmod(file.c_str(), 0755);
}

TEST_F(HeadlessEngine, PlayUrlIsOpenedAsAWebLinkAndTheFolderProgramStarts) {
    test::TempFolder dir;
    dir.Write("Play.url", "[InternetShortcut]\nURL=https://example.org/play\n");
    Script(dir, "data/game.dat", "touch game-ran");
    Script(dir, "fscommand/wgame.exe", "pwd > ran-here");
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());  // as in the game folder
    StartSiblingPrograms(".", drux());
    // Restored before an ASSERT can leave the test, as the working directory belongs to the whole
    // process.
    fs::current_path(before);
    EXPECT_EQ(backend().ShellTargets(), std::vector<std::string>{"https://example.org/play"});
    ASSERT_TRUE(WaitFor(dir.Path() / "fscommand" / "ran-here"));
    // The shell creates ran-here before pwd writes to it, so the file may exist while still empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the line is written
    EXPECT_EQ(dir.Read("fscommand/ran-here"), fs::canonical(dir.Path() / "fscommand").string() + "\n");
    EXPECT_FALSE(fs::exists(dir.Path() / "game-ran")) << "a data file is never run as a program";
}

TEST_F(HeadlessEngine, NothingOpensOrStartsWithoutAWebAddressOrWhenNotExecutable) {
    test::TempFolder dir;
    dir.Write("Play.url", "[InternetShortcut]\nURL=file:///bin/sh\n");
    Script(dir, "data/game.dat", "touch game-ran");
    dir.Write("fscommand/wgame.exe", "#!/bin/sh\ntouch ran\n");  // not executable
    StartSiblingPrograms(dir.Path(), drux());
    // An absence cannot be polled for; the pause gives a wrongly started script time to leave its
    // mark.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(backend().ShellTargets().empty());
    EXPECT_FALSE(fs::exists(dir.Path() / "game-ran"));
    EXPECT_FALSE(fs::exists(dir.Path() / "fscommand" / "ran"));
}

TEST(AppDataPath, MadeBelowTheUsersDataFolder) {
    test::TempFolder dir;
    setenv("XDG_DATA_HOME", (dir.Path() / "xdg").c_str(), 1);
    char out[260] = "x";
    ASSERT_TRUE(MakeAppDataPath("Tavril2", out, sizeof out));
    EXPECT_EQ(std::string(out), (dir.Path() / "xdg" / "Tavril2").string() + "/");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "xdg" / "Tavril2"));

    // Eight bytes hold the name Tavril2 with its terminator but not the full path. The buffer
    // starts as "x" so that the empty result proves it was cleared on failure.
    char small[8] = "x";
    EXPECT_FALSE(MakeAppDataPath("Tavril2", small, sizeof small)) << "a cut path would name another folder";
    EXPECT_STREQ(small, "");

    // Without XDG_DATA_HOME (or with a relative one) it is ~/.local/share.
    setenv("HOME", (dir.Path() / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", "relative/path", 1);
    ASSERT_TRUE(MakeAppDataPath("Tavril", out, sizeof out));
    EXPECT_EQ(std::string(out), (dir.Path() / "home" / ".local" / "share" / "Tavril").string() + "/");

    dir.Write("blocked", "a file where the folder would go");
    // A plain file cannot have a folder below it, so creation must fail and be reported.
    setenv("XDG_DATA_HOME", (dir.Path() / "blocked").c_str(), 1);
    EXPECT_FALSE(MakeAppDataPath("Tavril", out, sizeof out));
}

}  // namespace
