/*
 * Builds a glyph file in memory: a 12-byte header, then 256 records of six 32-bit numbers, lowest
 * byte first.
 */
#include "support/GlyphFont.h"

#include <cstdint>

namespace test {

std::string GlyphFontFile(const std::map<unsigned char, GlyphBox>& glyphs) {
    std::string bytes = "WOTH" + std::string(8, '\0');
    auto put = [&](int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(char(uint32_t(v) >> (8 * i) & 0xFF));
    };
    for (int c = 0; c < 256; ++c) {
        const auto it = glyphs.find(static_cast<unsigned char>(c));
        if (it == glyphs.end()) {
            // Absent glyphs still fill a record, so record c stays at byte 12 + 24 * c.
            put(-1);
            for (int i = 0; i < 5; ++i) put(0);
            continue;
        }
        const GlyphBox& g = it->second;
        put(c * 4), put(0), put(g.w), put(g.h), put(g.before), put(g.after);
    }
    return bytes;
}

std::string PrintableFontFile(int w, int h) {
    std::map<unsigned char, GlyphBox> glyphs;
    // From 33 to 126, leaving out the blank at 32.
    for (int c = 33; c < 127; ++c) glyphs[static_cast<unsigned char>(c)] = {w, h, 0, 1};
    return GlyphFontFile(glyphs);
}

}  // namespace test
