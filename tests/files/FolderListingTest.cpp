/*
 * Looks up paths without regard to case in a small temporary tree and checks that the answer
 * carries the spelling found on disk. A second test counts folder reads to show that a listing is
 * loaded on first need and then reused, for hits and misses alike.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempTree.h"
#include "engine/platform/files/FolderListing.h"

namespace {

std::string Show(const std::optional<std::string>& found) { return found ? "\"" + *found + "\"" : "(missing)"; }

TEST(FolderListing, ResolvesEachComponentAsTheDiskSpellsIt) {
    TempTree tree;
    tree.Write("data/Sub Dir/Fish.PNG", "");
    // These names differ only in case, so the tree needs a file system that tells them apart.
    // Their contents are empty because only names are looked up.
    tree.Write("data/many/B.TXT", "");
    tree.Write("data/many/b.Txt", "");
    tree.Write("data/many/b.txt", "");
    tree.Write("data/many/c.TXT", "");
    tree.Write("data/many/C.txt", "");
    FolderListing listing(tree.Path("data"));
    const std::string root = tree.Path("data");

    struct Case {
        std::string relative;
        std::optional<std::string> expect;  // below the root
    };
    const Case cases[] = {
        {"sub dir/fish.png", "Sub Dir/Fish.PNG"},
        {"SUB DIR/FISH.png", "Sub Dir/Fish.PNG"},
        {"./sub dir//fish.png", "Sub Dir/Fish.PNG"},
        {"many/b.txt", "many/b.txt"},  // the exact spelling before a smaller one
        {"many/b.TXT", "many/B.TXT"},  // no exact one: the smallest
        {"many/c.txt", "many/C.txt"},
        {"sub dir/fish.pn", std::nullopt},
        {"sub dir/fish.png/more", std::nullopt},  // a file taken as a folder
        {"none/fish.png", std::nullopt},
    };
    for (const Case& c : cases) {
        // Find returns the whole path, root included, so the root is put in front of the expected
        // part.
        const std::optional<std::string> expect = c.expect ? std::optional(root + "/" + *c.expect) : std::nullopt;
        EXPECT_EQ(Show(listing.Find(c.relative)), Show(expect)) << c.relative;
    }
}

TEST(FolderListing, EachFolderIsReadOnceAndKept) {
    TempTree tree;
    tree.Write("data/Sub Dir/Fish.PNG", "");
    tree.Write("data/Other.txt", "");
    FolderListing listing(tree.Path("data"));
    EXPECT_EQ(listing.FoldersRead(), 0) << "nothing is read before a lookup needs it";

    // Failed lookups are repeated too: a miss has to be answered from the kept listing, or each
    // one would read the folder again and raise the count above 2.
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(listing.Find("sub dir/fish.png"));
        EXPECT_TRUE(listing.Find("other.txt"));
        EXPECT_FALSE(listing.Find("missing.ogg"));
        EXPECT_FALSE(listing.Find("sub dir/missing.ogg"));
    }
    EXPECT_EQ(listing.FoldersRead(), 2) << "the folder and its subfolder, once each";

    // What was read is kept: the content does not change while the game runs.
    tree.Write("data/Later.txt", "");
    // A file added after the first read stays invisible to this listing, so anything that must be
    // found has to exist before its folder is first searched.
    EXPECT_EQ(Show(listing.Find("later.txt")), Show(std::nullopt));
}

}  // namespace
