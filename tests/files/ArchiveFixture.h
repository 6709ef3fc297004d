// Packed archives built by the packer for the tests, and patches that damage
// their directory the way a broken file would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/files/GrfFormat.h"
#include "engine/platform/files/NameCrc.h"
#include "engine/platform/files/FilePaths.h"
#include "tools/packer/GrfPacker.h"

inline std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

inline std::vector<unsigned char> Archive(GrfMethod method, const std::vector<packer::PackEntry>& entries) {
    std::vector<unsigned char> archive;
    std::string error;
    EXPECT_TRUE(packer::BuildArchive(method, entries, &archive, &error)) << error;
    return archive;
}

// Directory words of entry i: 1 offset, 2 unpacked size, 3 packed size.
enum class EntryField { Offset = 1, Unpacked = 2, Packed = 3 };

inline uint32_t EntryKey(const std::vector<unsigned char>& archive, int i) {
    return ~ReadLe32(&archive[kGrfHeaderSize + i * kGrfEntrySize]);
}

inline uint32_t GetField(const std::vector<unsigned char>& archive, int i, EntryField field) {
    const uint32_t word = ReadLe32(&archive[kGrfHeaderSize + i * kGrfEntrySize + 4 * static_cast<int>(field)]);
    if (field == EntryField::Packed && word == 0) return 0;
    return word ^ EntryKey(archive, i);
}

inline void SetField(std::vector<unsigned char>& archive, int i, EntryField field, uint32_t value) {
    const uint32_t word = (field == EntryField::Packed && value == 0) ? 0 : value ^ EntryKey(archive, i);
    WriteLe32(&archive[kGrfHeaderSize + i * kGrfEntrySize + 4 * static_cast<int>(field)], word);
}
