// Code page 1251, the 8-bit text of the game (fonts hold one glyph per byte),
// and UTF-8, the text of the window system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sys {

// The code page byte of a Unicode code point; 0 when it has none.
uint8_t Cp1251FromUnicode(uint32_t codePoint);
// The Unicode code point of a code page byte (0 for the one unused byte).
uint32_t UnicodeFromCp1251(uint8_t byte);

// Decodes the first code point of UTF-8 text; *length gets its byte count
// (0 at the end of the text). Malformed input gives U+FFFD for one byte.
uint32_t DecodeUtf8(const char* text, std::size_t* length);

// Converts NUL-terminated code page text to UTF-8.
std::string Utf8FromCp1251(const char* text);

}  // namespace sys
