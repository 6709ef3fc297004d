// Value reading shared by the resource script reader and the ZOT reader.
// A key is followed by one dropped token (normally "=") and its value; each
// further part of a value by one dropped token (normally ",").
#pragma once

#include <cstddef>

struct druxTokenizer;

namespace script {

// Drops one token, reads the next and gives its text.
const char* NextValue(druxTokenizer& tok);

// Decimal conversions of the C library (leading digits count, anything else
// gives 0), but saturating instead of overflowing: the numbers come from
// content files.
float ParseFloat(const char* text);
int ParseInt(const char* text);

// Copies at most size - 1 bytes and terminates: a value too long for its
// field is cut, never written past it.
void CopyCut(char* dst, std::size_t size, const char* src);

// Word lists: "= A, B, C" applied to a bit set that starts from `initial`.
// The token that ends a list is pushed back for the caller (never before
// `start`, the beginning of the text).
int ReadBlendList(druxTokenizer& tok, const char* start, int initial);
int ReadModeList(druxTokenizer& tok, const char* start, int initial);

}  // namespace script
