// Layout of the packed archive file, shared by the reader and the packer.
// All words are little-endian.
//
//   0    4        not read
//   4    4        packing method of every packed entry (GRF_METHOD_*)
//   8    4        entry count n (signed)
//   12   116      not read
//   128  16 x n   directory
//
// Directory entry: the CRC-32 c of the lower-cased name, then the data
// offset, the unpacked size and the packed size (0 for an entry stored as it
// is), each XOR k, where k = NOT c is also the lookup key (NameCrc).
#pragma once

#include <cstdint>

constexpr int kGrfHeaderSize = 128;
constexpr int kGrfMethodOffset = 4;
constexpr int kGrfCountOffset = 8;
constexpr int kGrfEntrySize = 16;

enum GrfMethod {
    GRF_METHOD_ZLIB = 0,
    GRF_METHOD_UCL = 1,
    GRF_METHOD_BZIP2 = 2,
};

inline uint32_t ReadLe32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

inline void WriteLe32(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}
