/*
 * Builds archives in memory with the packer, writes them into a temporary tree and reads them
 * back, so the packer and the reader are checked against each other. Some tests open GrfFileSystem
 * directly to look at its entries and raw blocks; others mount the archive in the engine to see
 * how names and search order behave. The entry format is also checked alone against fixed numbers,
 * because a mistake shared by packer and reader would survive a round trip. File contents come
 * back as optional strings, and a missing file must stay distinct from an empty one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ArchiveFixture.h"
#include "EngineFiles.h"
#include "TempTree.h"
#include "engine/platform/files/FileData.h"
#include "engine/platform/files/GrfEntry.h"
#include "engine/platform/files/GrfFileSystem.h"

namespace {

// A missing file prints as (missing) and an empty one as "", so the two never compare equal.
// Contents over 40 bytes shrink to their size, which means two different texts of 41 bytes would
// both give <41 bytes>. Longer data therefore has to be compared byte by byte, as the round trip
// tests do.
std::string Show(const std::optional<std::string>& found) {
    if (!found) return "(missing)";
    if (found->size() > 40) return "<" + std::to_string(found->size()) + " bytes>";
    return "\"" + *found + "\"";
}

// The block belongs to the caller, so it is copied into the string and then released with
// FreeFileDataBlock. Only a null pointer counts as missing; an empty file has to come back as a
// non-null block with size 0.
std::optional<std::string> ReadFrom(GrfFileSystem& archive, const char* name) {
    int size = -1;
    unsigned char* data = archive.ReadWholeFile(name, &size);
    if (!data) return std::nullopt;
    std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    FreeFileDataBlock(data);
    return bytes;
}

TEST(ArchiveFormat, NameCrcAndEntryRestoring) {
    struct Case {
        const char* text;
        uint32_t crc32;  // the standard CRC-32
    };
    for (const Case& c : {Case{"", 0x00000000u}, Case{"abc", 0x352441C2u}, Case{"123456789", 0xCBF43926u}}) {
        // NameCrc gives the complement of the usual CRC-32, so it is inverted before comparing.
        // For the empty text the CRC is 0 and NameCrc is 0xFFFFFFFF.
        EXPECT_EQ(~NameCrc(c.text), c.crc32) << c.text;
    }
    EXPECT_EQ(NameCrc("abc"), 0xCADBBE3Du) << "the key of \"abc\"";

    // An entry for "abc" at offset 0x1000, 10 bytes packed into 7.
    const uint32_t k = 0xCADBBE3Du;
    unsigned char stored[16];
    // The first word holds the plain CRC, and its complement is the key for the other three. The
    // offset 0x1000, for instance, is stored as 0x1000 ^ 0xCADBBE3D = 0xCADBAE3D, and XORing with
    // the key again restores it.
    WriteLe32(stored, 0x352441C2u);
    WriteLe32(stored + 4, 0x1000u ^ k);
    WriteLe32(stored + 8, 10u ^ k);
    WriteLe32(stored + 12, 7u ^ k);
    const GrfEntry packed = GrfEntry::FromFile(stored);
    EXPECT_EQ(packed.key, k);
    EXPECT_EQ(packed.offset, 0x1000u);
    EXPECT_EQ(packed.unpackedSize, 10u);
    EXPECT_EQ(packed.packedSize, 7u);
    // A packed size of 0 marks an entry kept unpacked and is written as a bare 0. Undoing an XOR
    // on it would give 0xCADBBE3D, and the entry would look packed.
    WriteLe32(stored + 12, 0);
    EXPECT_EQ(GrfEntry::FromFile(stored).packedSize, 0u) << "a stored entry's 0 is not XORed";
}

// Every method, packed and stored entries side by side.
TEST(ArchiveSource, EveryMethodRoundTrips) {
    // The fixed seed gives the same noise on every run. Random bytes hardly compress, so they
    // cover the opposite case to the repetitive script below.
    std::mt19937 random(7);
    std::vector<unsigned char> noise(100000);
    for (unsigned char& b : noise) b = static_cast<unsigned char>(random());
    std::string script;
    for (int i = 0; i < 2000; ++i) script += "SPRITE \"fish" + std::to_string(i % 37) + "\" { RECT = 0,0,64,64 }\n";

    // The checks below use positions 0 and 3, so the script has to stay first and ten.bin fourth.
    // The true in ten.bin asks the packer to store it as it is. The empty and the one-byte entries
    // cover the smallest sizes.
    const std::vector<packer::PackEntry> entries = {
        {"script\\tavril.zev", Bytes(script)},
        {"image\\noise.bin", noise},
        {"empty.txt", {}},
        {"ten.bin", Bytes("0123456789"), true},
        {"one.txt", Bytes("x")},
    };
    TempTree tree;
    for (GrfMethod method : {GRF_METHOD_ZLIB, GRF_METHOD_UCL, GRF_METHOD_BZIP2}) {
        const std::vector<unsigned char> archive = Archive(method, entries);
        const std::string path = tree.Path("archive" + std::to_string(method));
        tree.Write("archive" + std::to_string(method), archive);
        GrfFileSystem source(path);
        ASSERT_TRUE(source.IsOpen()) << "method " << method;
        EXPECT_EQ(source.Method(), method);
        EXPECT_LT(source.Entries()[0].packedSize, script.size() / 4) << "method " << method << " packs the script";
        EXPECT_EQ(source.Entries()[3].packedSize, 0u) << "stored";
        for (const packer::PackEntry& e : entries) {
            // Starting from -1 makes a read that never sets the size fail, even for the empty
            // entry, whose right answer is 0.
            int size = -1;
            unsigned char* data = source.ReadWholeFile(e.name.c_str(), &size);
            ASSERT_NE(data, nullptr) << e.name << " method " << method;
            EXPECT_EQ(size, static_cast<int>(e.bytes.size())) << e.name << " method " << method;
            EXPECT_TRUE(std::equal(e.bytes.begin(), e.bytes.end(), data)) << e.name << " method " << method;
            FreeFileDataBlock(data);
        }
    }
}

TEST(ArchiveSource, NamesAreLowerCasedButKeepTheirSeparators) {
    TempTree tree;
    // The last two names differ only in case and become the same key, dup.txt; the earlier entry
    // has to win.
    tree.Write("data", Archive(GRF_METHOD_ZLIB, {{"GUI\\Button.png", Bytes("backslash")},
                                                 {"gui/other.png", Bytes("slash")},
                                                 {"dup.txt", Bytes("first")},
                                                 {"DUP.TXT", Bytes("second")}}));
    // Declared after the tree, so it is destroyed first and gives up its engine reference while
    // the files still exist.
    EngineFiles drux;
    ASSERT_TRUE(drux->MountSource("data", false)) << "an archive file without extension";
    struct Case {
        const char* name;
        std::optional<std::string> expect;
    };
    const Case cases[] = {
        {"gui\\button.png", "backslash"}, {"GUI\\BUTTON.PNG", "backslash"}, {"gui/button.png", std::nullopt},
        {"gui/other.png", "slash"},       {"gui\\other.png", std::nullopt}, {"dup.txt", "first"},
        {"unknown", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Show(drux.Read(c.name)), Show(c.expect)) << c.name;
}

TEST(ArchiveSource, ArchivesAndFoldersShareTheSearchOrder) {
    TempTree tree;
    tree.Write("data/both.txt", "folder data");
    tree.Write("data/folder-only.txt", "folder");
    tree.Write("fsdata", Archive(GRF_METHOD_BZIP2, {{"both.txt", Bytes("archive fsdata")},
                                                    {"archive-only.txt", Bytes("archive")}}));
    EngineFiles drux;
    ASSERT_TRUE(drux->MountSource("data", false));
    // The source mounted last is searched first, so the archive hides the folder's both.txt. A
    // name the archive lacks still falls through to the folder.
    ASSERT_TRUE(drux->MountSource("fsdata", false));
    // Source names are compared without regard to case, so a second mount of the same archive is
    // refused.
    EXPECT_FALSE(drux->MountSource("FSDATA", false));
    EXPECT_EQ(Show(drux.Read("both.txt")), Show("archive fsdata"));
    EXPECT_EQ(Show(drux.Read("folder-only.txt")), Show("folder"));
    EXPECT_EQ(Show(drux.Read("Archive-Only.txt")), Show("archive"));
}

TEST(ArchiveSource, AStoredEntryOfTenBytes) {
    TempTree tree;
    // The archive's method is UCL but this entry is not packed, so the reader has to go by the
    // entry and not run the method's unpacker on it.
    tree.Write("a", Archive(GRF_METHOD_UCL, {{"ten", Bytes("0123456789"), true}}));
    GrfFileSystem source(tree.Path("a"));
    EXPECT_EQ(Show(ReadFrom(source, "ten")), Show("0123456789"));
}

// Large stored entries are copied out of a mapping of the archive: one that
// starts inside a page and one that ends with the file read exactly their
// bytes, and the spare bytes after them are zero as for any entry.
TEST(ArchiveSource, LargeStoredEntriesReadExactly) {
    // One entry is exactly this long and the other a byte longer, which covers both the limit
    // itself and an odd length just past it.
    const std::size_t large = GrfFileSystem::kMappedCopySize;
    std::mt19937 random(11);
    std::vector<unsigned char> first(large + 1), last(large);
    for (unsigned char& b : first) b = static_cast<unsigned char>(random());
    for (unsigned char& b : last) b = static_cast<unsigned char>(random());
    // The order matters: the three bytes of "small" push "first" off a page boundary, and "last"
    // has to be the entry that ends the file.
    const std::vector<packer::PackEntry> entries = {
        {"small", Bytes("abc"), true}, {"first", first, true}, {"last", last, true}};
    TempTree tree;
    tree.Write("a", Archive(GRF_METHOD_ZLIB, entries));
    GrfFileSystem source(tree.Path("a"));
    ASSERT_EQ(source.Entries().size(), 3u);
    // A mapping begins on a page boundary, so the reader has to start earlier and skip the
    // difference: data at offset 5000 would be mapped from 4096 and read 904 bytes in. An aligned
    // entry would not exercise that step, so the layout is checked first.
    EXPECT_NE(source.Entries()[1].offset % 4096, 0u) << "the first large entry starts inside a page";
    for (const packer::PackEntry& e : entries) {
        int size = -1;
        unsigned char* data = source.ReadWholeFile(e.name.c_str(), &size);
        ASSERT_NE(data, nullptr) << e.name;
        EXPECT_EQ(size, static_cast<int>(e.bytes.size())) << e.name;
        EXPECT_TRUE(std::equal(e.bytes.begin(), e.bytes.end(), data)) << e.name;
        // The block is longer than the size reported: kSpareBytes follow the content and are not
        // counted in size, which is why reading past the end is valid here.
        const unsigned char* spare = data + e.bytes.size();
        EXPECT_TRUE(std::all_of(spare, spare + GrfFileSystem::kSpareBytes, [](unsigned char b) { return b == 0; }))
            << e.name << ": spare bytes";
        FreeFileDataBlock(data);
    }
}

}  // namespace
