/*
 * Spoils GRF archives in chosen places and checks that reads from them give either null or the
 * whole entry. Sample builds an intact archive in memory, a patch changes its bytes, and Check
 * writes the result to a scratch folder, opens it with GrfFileSystem and reads the listed names.
 * The tests work inward from the header and directory, through one entry's place and sizes, to the
 * packed bytes. The last test goes through the engine instead and mounts files that are not
 * archives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ArchiveFixture.h"
#include "EngineFiles.h"
#include "TempTree.h"
#include "engine/platform/files/FileData.h"
#include "engine/platform/files/GrfFileSystem.h"

namespace {

using Patch = std::function<void(std::vector<unsigned char>&)>;

// What a damaged archive still gives: the name read, and whether it is found.
struct Expect {
    const char* name;
    bool found;
};

// A small archive of three entries: "a.txt" packed, "b.txt" packed,
// "c.txt" stored, each 1,600 bytes long.
std::vector<unsigned char> Sample(GrfMethod method) {
    // Each line is 8 bytes ("alpha 0" and its newline), so 200 lines make the 1,600 bytes that
    // Check compares sizes with. Changing the text means changing that number too.
    std::string a, b, c;
    for (int i = 0; i < 200; ++i) {
        a += "alpha " + std::to_string(i % 10) + "\n";
        b += "bravo " + std::to_string(i % 10) + "\n";
        c += "charl " + std::to_string(i % 10) + "\n";
    }
    return Archive(method, {{"a.txt", Bytes(a)}, {"b.txt", Bytes(b)}, {"c.txt", Bytes(c), true}});
}

// The patch works on a fresh sample each time, so no damage carries over between cases. A read
// that succeeds must also report the full 1,600 bytes, which catches an entry that is only partly
// unpacked. The source is declared after the tree and so is gone before the file is removed.
void Check(const std::string& what, GrfMethod method, const Patch& patch, std::initializer_list<Expect> expects) {
    TempTree tree;
    std::vector<unsigned char> archive = Sample(method);
    patch(archive);
    tree.Write("damaged", archive);
    GrfFileSystem source(tree.Path("damaged"));
    for (const Expect& e : expects) {
        int size = -1;
        unsigned char* data = source.ReadWholeFile(e.name, &size);
        EXPECT_EQ(data != nullptr, e.found) << what << ", method " << method << ": " << e.name;
        if (data) {
            EXPECT_EQ(size, 1600) << what << ", method " << method << ": " << e.name;
        }
        FreeFileDataBlock(data);
    }
}

const GrfMethod kMethods[] = {GRF_METHOD_ZLIB, GRF_METHOD_UCL, GRF_METHOD_BZIP2};

TEST(DamagedArchive, DirectoryThatDoesNotFitFindsNothing) {
    struct Case {
        const char* what;
        Patch patch;
    };
    // Every patch but the control makes the count and the file length disagree. The truncated
    // directory lacks just one byte of its three entries. The wrapping count is 0x10000001: times
    // 16 it is 0x100000010, of which 32 bits keep only 16, so a size worked out in 32 bits would
    // seem to fit.
    const Case cases[] = {
        {"undamaged (control)", [](auto&) {}},
        {"truncated directory", [](auto& a) { a.resize(kGrfHeaderSize + 3 * kGrfEntrySize - 1); }},
        {"truncated header", [](auto& a) { a.resize(kGrfHeaderSize - 1); }},
        {"negative count", [](auto& a) { WriteLe32(&a[kGrfCountOffset], 0xFFFFFFFFu); }},
        {"most negative count", [](auto& a) { WriteLe32(&a[kGrfCountOffset], 0x80000000u); }},
        {"huge count", [](auto& a) { WriteLe32(&a[kGrfCountOffset], 0x7FFFFFFFu); }},
        {"count that wraps 16 n in 32 bits", [](auto& a) { WriteLe32(&a[kGrfCountOffset], 0x10000001u); }},
        {"count one past what the file holds",
         [](auto& a) { WriteLe32(&a[kGrfCountOffset], (a.size() - kGrfHeaderSize) / kGrfEntrySize + 1); }},
        {"empty file", [](auto& a) { a.clear(); }},
    };
    for (const Case& c : cases) {
        // The first letter picks out the control: "undamaged" is the one label that starts with
        // 'u'. A new damaged case must not start with that letter, or it would be expected to read
        // well.
        const bool intact = c.what[0] == 'u';
        Check(c.what, GRF_METHOD_ZLIB, c.patch, {{"a.txt", intact}, {"b.txt", intact}, {"c.txt", intact}});
    }
}

TEST(DamagedArchive, EntryOutsideTheFileGivesNullAndLeavesTheOthers) {
    struct Case {
        const char* what;
        int entry;
        EntryField field;
        std::function<uint32_t(uint32_t old, size_t fileSize)> value;
    };
    // The entry number counts in the order a.txt, b.txt, c.txt. The values sit at the edges of
    // 32-bit sums: 0xFFFFFFF0 plus a size of 16 or more passes 2^32 and comes out small, and
    // 0xFFFFFC00 + 1,024 is exactly 2^32, which leaves 0. The size of 2 GiB turns negative when
    // held in a signed 32-bit int.
    const Case cases[] = {
        {"offset past the end", 0, EntryField::Offset, [](uint32_t, size_t n) { return uint32_t(n + 1); }},
        {"packed data one byte past the end", 1, EntryField::Offset,
         [](uint32_t, size_t n) { return uint32_t(n) - 1; }},
        {"offset + size wraps 32 bits", 0, EntryField::Offset, [](uint32_t, size_t) { return 0xFFFFFFF0u; }},
        {"stored entry longer than the file", 2, EntryField::Unpacked, [](uint32_t o, size_t) { return o + 1; }},
        {"stored entry of 4 GiB - 1", 2, EntryField::Unpacked, [](uint32_t, size_t) { return 0xFFFFFFFFu; }},
        {"packed size past the end", 0, EntryField::Packed, [](uint32_t, size_t n) { return uint32_t(n); }},
        {"unpacked size that wraps + 1,024", 0, EntryField::Unpacked, [](uint32_t, size_t) { return 0xFFFFFC00u; }},
        {"unpacked size 4 GiB - 1", 1, EntryField::Unpacked, [](uint32_t, size_t) { return 0xFFFFFFFFu; }},
        {"unpacked size 2 GiB", 0, EntryField::Unpacked, [](uint32_t, size_t) { return 0x80000000u; }},
    };
    for (GrfMethod method : kMethods) {
        for (const Case& c : cases) {
            // The new value is worked out from the field's old value and the archive's size, both
            // read before the field is overwritten. The captured references stay valid because
            // Check runs the patch before it returns.
            const Patch patch = [&](std::vector<unsigned char>& a) {
                SetField(a, c.entry, c.field, c.value(GetField(a, c.entry, c.field), a.size()));
            };
            const char* names[] = {"a.txt", "b.txt", "c.txt"};
            // The two neighbours are found modulo 3: for entry 2 they are (2 + 1) % 3 = 0 and (2 +
            // 2) % 3 = 1. Both must still read, so one bad entry may not spoil the whole archive.
            Check(c.what, method, patch,
                  {{names[c.entry], false}, {names[(c.entry + 1) % 3], true}, {names[(c.entry + 2) % 3], true}});
        }
    }
}

TEST(DamagedArchive, CorruptPackedDataGivesNullForEveryMethod) {
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&, uint32_t offset, uint32_t packed)> damage;
    };
    // Only a.txt is damaged, apart from the unknown method, which is written to the header and so
    // concerns every packed entry. The size cases leave the packed bytes as they were: a stream
    // that unpacks to another length than the directory states has to give null, even when it is
    // one byte off or the stated size is 0.
    const Case cases[] = {
        {"packed data zeroed",
         [](auto& a, uint32_t o, uint32_t p) { std::fill(a.begin() + o, a.begin() + o + p, 0); }},
        {"packed data all ones",
         [](auto& a, uint32_t o, uint32_t p) { std::fill(a.begin() + o, a.begin() + o + p, 0xFF); }},
        {"bytes flipped in the middle",
         [](auto& a, uint32_t o, uint32_t p) {
             // XOR with a value other than zero changes every byte it touches, whatever was there.
             // For 90 packed bytes this covers offsets 30 to 37; the range stays inside the entry
             // from 11 packed bytes up.
             for (uint32_t i = p / 3; i < p / 3 + 8; ++i) a[o + i] ^= 0x5A;
         }},
        {"stream cut short by one byte",
         [](auto& a, uint32_t, uint32_t) { SetField(a, 0, EntryField::Packed, GetField(a, 0, EntryField::Packed) - 1); }},
        {"stream cut to one byte", [](auto& a, uint32_t, uint32_t) { SetField(a, 0, EntryField::Packed, 1); }},
        {"unpacked size one too large",
         [](auto& a, uint32_t, uint32_t) {
             SetField(a, 0, EntryField::Unpacked, GetField(a, 0, EntryField::Unpacked) + 1);
         }},
        {"unpacked size one too small",
         [](auto& a, uint32_t, uint32_t) {
             SetField(a, 0, EntryField::Unpacked, GetField(a, 0, EntryField::Unpacked) - 1);
         }},
        {"unpacked size far too large",
         [](auto& a, uint32_t, uint32_t) { SetField(a, 0, EntryField::Unpacked, 3000000); }},
        {"unpacked size 0", [](auto& a, uint32_t, uint32_t) { SetField(a, 0, EntryField::Unpacked, 0); }},
        {"unknown method", [](auto& a, uint32_t, uint32_t) { WriteLe32(&a[kGrfMethodOffset], 3); }},
    };
    for (GrfMethod method : kMethods) {
        for (const Case& c : cases) {
            const Patch patch = [&](std::vector<unsigned char>& a) {
                c.damage(a, GetField(a, 0, EntryField::Offset), GetField(a, 0, EntryField::Packed));
            };
            // The unknown method hits every packed entry; the stored one stays.
            const bool bAlive = std::string(c.what) != "unknown method";
            Check(c.what, method, patch, {{"a.txt", false}, {"b.txt", bAlive}, {"c.txt", true}});
        }
    }
}

// A file that is no archive still mounts, but must not stop the search. The folder is mounted
// first, so each later file is searched before it and the read of a.txt has to pass through them
// all.
TEST(DamagedArchive, NonArchiveFilesMountButFindNothing) {
    TempTree tree;
    tree.Write("text", "this is a plain text file, not an archive at all\n" + std::string(300, 'x'));
    tree.Write("tiny", "abc");
    tree.Write("empty", "");
    tree.Write("data/a.txt", "folder");
    EngineFiles drux;
    ASSERT_TRUE(drux->MountSource("data", false));
    for (const char* path : {"text", "tiny", "empty"}) {
        EXPECT_TRUE(drux->MountSource(path, false)) << path;
        EXPECT_EQ(drux.Read("a.txt"), "folder") << "reads go on past " << path;
        EXPECT_EQ(drux.Read("this"), std::nullopt) << path;
    }
}

}  // namespace
