#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 register of the text's bytes (reflected polynomial 0xEDB88320,
// initial value 0xFFFFFFFF) without the final inversion: NOT the standard
// CRC-32. Archive entries are keyed by it.
uint32_t NameCrc(const char* text);
uint32_t NameCrc(const unsigned char* bytes, std::size_t length);
