// Bitmap fonts in the engine's glyph file format: a "WOTH" file of 256
// glyph records beside a PNG page, rasterised with FreeType so that every
// code page 1251 byte (Cyrillic included) reads as its letter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/contentgen/Image.h"

namespace contentgen {

struct GlyphRecord {
    int32_t x = -1, y = 0, w = 0, h = 0, before = 0, after = 0;  // x -1: no glyph
};

// 4-byte magic, 8 bytes the reader skips, then 256 records of 6 int32 LE.
constexpr int kGlyphFileSize = 12 + 256 * 24;
std::vector<uint8_t> EncodeGlyphFile(const std::array<GlyphRecord, 256>& glyphs);

struct FontStyle {
    std::string ttf;            // a TrueType file
    int pixelSize = 24;         // FreeType pixel height
    uint32_t fill = 0xFFFFFFFF; // white tints to any colour
    int outline = 0;            // pixels of outline around every glyph
    uint32_t outlineColour = 0xFF000000;
    // Glyph cells this many lines tall, the ink at their top: a font that
    // its users draw at a line spacing below 1 still gets whole lines.
    float cellLines = 1.0f;
    // FreeType pixel width of the face: below pixelSize gives a condensed
    // face, for fonts whose users draw fixed texts in narrow boxes; 0 keeps
    // the face's own proportions.
    int pixelWidth = 0;
};

struct RasterFont {
    std::array<GlyphRecord, 256> glyphs;
    Image page{1, 1};
    int lineHeight = 0;  // of the ink; a glyph record's height is its cell's
};

// Fails (false, with a message) when FreeType cannot open the font.
bool RasteriseFont(const FontStyle& style, RasterFont* out, std::string* error);

// The Unicode code point of a code page 1251 byte; 0 where the code page has
// no character (the C0 controls and 0x98).
uint32_t Cp1251ToUnicode(uint8_t byte);

// The DejaVu faces every Debian system with fonts-dejavu-core has.
std::string DefaultFontPath(bool bold);

}  // namespace contentgen
