/*
 * Checks how the engine finds files in mounted folders: search order, repeated mounts, name
 * matching, the limits of a folder, and exact content. Each test lays out files in a TempTree,
 * which also becomes the current folder, so that relative mount paths such as "data" resolve
 * there. An EngineFiles then mounts the folders and reads names through them. The tree is declared
 * first, so the engine is released before its files are deleted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EngineFiles.h"
#include "TempTree.h"

namespace {

// The quotes keep an empty file ("") apart from a missing one, both in comparisons and in failure
// messages.
std::string Show(const std::optional<std::string>& found) { return found ? "\"" + *found + "\"" : "(missing)"; }

TEST(FolderSource, NewestMountIsSearchedFirst) {
    TempTree tree;
    tree.Write("data/both.txt", "from data");
    tree.Write("fsdata/both.txt", "from fsdata");
    tree.Write("data/only-data.txt", "data alone");
    tree.Write("here.txt", "current folder");
    EngineFiles drux;
    // Mounted first, the root is searched last: the order is fsdata, data, root. That is why
    // both.txt comes from fsdata until it is unmounted, and then from data.
    ASSERT_TRUE(drux->MountSource(tree.Root().c_str(), false));
    ASSERT_TRUE(drux->MountSource("data", false));
    ASSERT_TRUE(drux->MountSource("fsdata", false));

    struct Case {
        const char* name;
        std::optional<std::string> expect;
    };
    const Case cases[] = {
        {"both.txt", "from fsdata"},
        {"only-data.txt", "data alone"},
        {"here.txt", "current folder"},
        {"data/both.txt", "from data"},  // through the current folder
        {"nowhere.txt", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Show(drux.Read(c.name)), Show(c.expect)) << c.name;

    drux->UnmountSource("fsdata");
    EXPECT_EQ(Show(drux.Read("both.txt")), Show("from data")) << "after unmounting fsdata";
    // The file here.txt still lies in the process's current folder, so a missing result shows that
    // reads do not fall back to that folder once nothing is mounted.
    drux->UnmountAllSources();
    EXPECT_EQ(Show(drux.Read("here.txt")), Show(std::nullopt)) << "after unmounting all";
}

TEST(FolderSource, APathIsMountedOnce) {
    TempTree tree;
    tree.MakeFolder("data");
    tree.Write("data/a.txt", "a");
    EngineFiles drux;
    // Kept in a variable of its own because the steps hold only a pointer to its characters.
    const std::string absolute = tree.Path("data");
    struct Step {
        const char* what;
        const char* path;
        bool listOnly;
        bool mounted;
    };
    // The steps share one engine and depend on their order: the first records the folder, and the
    // next four name that same folder in other ways and must be refused.
    const Step steps[] = {
        {"first mount with a trailing separator", "data\\", false, true},
        {"same folder without it", "data", false, false},
        {"same folder in upper case", "DATA", false, false},
        {"same folder by its absolute path", absolute.c_str(), false, false},
        {"same folder recorded without a source", "data", true, false},
        {"a missing path", "missing", false, false},
    };
    for (const Step& s : steps) EXPECT_EQ(drux->MountSource(s.path, s.listOnly), s.mounted) << s.what;
    EXPECT_EQ(Show(drux.Read("a.txt")), Show("a"));

    drux->UnmountSource("missing");  // nothing there: nothing happens
    drux->UnmountSource("data/");    // normalised as the mount was
    EXPECT_EQ(Show(drux.Read("a.txt")), Show(std::nullopt));
    EXPECT_TRUE(drux->MountSource("data", false)) << "mountable again once unmounted";
}

// A list-only mount succeeds and records the path, yet reads pass it by. As the path is taken, a
// normal mount of it is refused.
TEST(FolderSource, ListOnlyPathsAreNeverSearched) {
    TempTree tree;
    tree.Write("data/a.txt", "a");
    EngineFiles drux;
    ASSERT_TRUE(drux->MountSource("data", true));
    EXPECT_EQ(Show(drux.Read("a.txt")), Show(std::nullopt));
    EXPECT_FALSE(drux->MountSource("data", false)) << "the recorded path counts as mounted";
}

TEST(FolderSource, NamesIgnoreCaseAndSeparatorStyle) {
    TempTree tree;
    tree.Write("data/Sub Dir/Fish.PNG", "fish");
    tree.Write("data/lower/x.txt", "x");
    EngineFiles drux;
    ASSERT_TRUE(drux->MountSource("Data", false)) << "the mount path is resolved ignoring case too";
    // The spellings differ from the name on disk in case, slash direction, a doubled separator and
    // a leading "./", and all must reach one file. The shortened "fish.pn" further down must not
    // match, so the start of a name is not enough.
    for (const char* name : {"Sub Dir/Fish.PNG", "sub dir/fish.png", "SUB DIR\\FISH.PNG", "sub dir\\\\fish.png",
                             "./sub dir/fish.png"})
        EXPECT_EQ(Show(drux.Read(name)), Show("fish")) << name;
    EXPECT_EQ(Show(drux.Read("LOWER\\X.TXT")), Show("x"));
    EXPECT_EQ(Show(drux.Read("sub dir/fish.pn")), Show(std::nullopt));
}

TEST(FolderSource, ReadsStayInsideTheSourceFolder) {
    TempTree tree;
    tree.Write("secret.txt", "outside");
    tree.Write("data/inside.txt", "inside");
    tree.Write("data/a..b.txt", "dots in a name");
    tree.MakeFolder("data/sub");
    EngineFiles drux;
    ASSERT_TRUE(drux->MountSource("data", false));
    const std::string absolute = tree.Path("secret.txt");
    struct Case {
        std::string name;
        std::optional<std::string> expect;
    };
    // A ".." between separators is refused even where the path would end inside the folder, as in
    // "sub/../inside.txt", while dots within a name are ordinary characters. The absolute path is
    // tried with a leading slash and with a backslash in its place.
    const Case cases[] = {
        {"inside.txt", "inside"},
        {"a..b.txt", "dots in a name"},
        {"../secret.txt", std::nullopt},
        {"..\\secret.txt", std::nullopt},
        {"sub/../../secret.txt", std::nullopt},
        {"sub/../inside.txt", std::nullopt},
        {absolute, std::nullopt},
        {"\\" + absolute.substr(1), std::nullopt},
        {"sub", std::nullopt},  // a folder read as a file
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Show(drux.Read(c.name.c_str())), Show(c.expect)) << c.name;
}

TEST(FolderSource, ContentComesBackExactly) {
    TempTree tree;
    // The length is given because the first byte is NUL and would otherwise end the string at
    // once. The literal is split before "end" since 'e' is a hex digit and would be read as part
    // of \x1a. The count is 6 + 3 = 9 bytes.
    const std::string binary("\0\x01\xff\r\n\x1a" "end", 9);
    tree.Write("data/empty.txt", "");
    tree.Write("data/binary.bin", binary);
    // With the four characters of ".txt" the names are 255 and 256 long; 255 is the most that
    // common Linux file systems take.
    tree.Write("data/" + std::string(251, 'n') + ".txt", "long name");
    tree.Write("data/" + std::string(252, 'n') + ".txt", "too long");
    EngineFiles drux;
    ASSERT_TRUE(drux->MountSource("data", false));

    int size = -1;
    // Read directly, because the pointer itself matters: an empty file must give a block that is
    // not null, with size 0.
    unsigned char* empty = drux->ReadWholeFile("empty.txt", &size);
    EXPECT_NE(empty, nullptr) << "an empty file is found";
    EXPECT_EQ(size, 0);
    drux->FreeFileData(empty);
    drux->FreeFileData(nullptr);

    EXPECT_EQ(Show(drux.Read("binary.bin")), Show(binary));
    EXPECT_EQ(Show(drux.Read((std::string(251, 'n') + ".txt").c_str())), Show("long name")) << "255 characters";
    EXPECT_EQ(Show(drux.Read((std::string(252, 'n') + ".txt").c_str())), Show(std::nullopt)) << "256 characters";
    EXPECT_EQ(drux->ReadWholeFile(nullptr, &size), nullptr);
    EXPECT_EQ(size, 0);
}

}  // namespace
