// What the two player records are built from. Each record file is the
// record's memory image, so these sizes and the byte order are part of the
// file format: changing one changes every stored profile and save file.
#pragma once

#include <bit>
#include <cstdint>

inline constexpr int kLevelCount = 80;       // per-level arrays, indexed by level index 0-79
inline constexpr int kPlayerSlots = 10;      // "User_0.dat" to "User_9.dat"
inline constexpr int kTopTenCount = 10;      // ranks of the shared top-ten table
inline constexpr int kRecordTextSize = 64;   // every name and text array: at most 63 characters
inline constexpr int kPieceKindCount = 17;   // board piece kinds 0-16
inline constexpr int kSavedCellCount = 192;  // board cells, 16 columns x 12 rows

// Both records start with an 8-byte magic word (no NUL) and these two.
inline constexpr int32_t kRecordFormat1 = 123;
inline constexpr int32_t kRecordFormat2 = 463;

// The files are little-endian and read and written without conversion.
static_assert(std::endian::native == std::endian::little, "the record files need a little-endian host");
