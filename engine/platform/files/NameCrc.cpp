/*
 * Runs one table lookup per byte over a table built at compile time; the text overload only
 * measures its string and hands the bytes to the other.
 */
#include "engine/platform/files/NameCrc.h"

#include <array>
#include <cstring>

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t NameCrc(const unsigned char* bytes, std::size_t length) {
    // With length 0 the loop is skipped and 0xFFFFFFFF comes back.
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) crc = kTable[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return crc;
}

uint32_t NameCrc(const char* text) {
    return NameCrc(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
}
