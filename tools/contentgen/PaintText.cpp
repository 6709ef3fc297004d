/*
 * Measures and paints text by walking glyph records byte by byte. Painting splits lines exactly as
 * measuring does and centres each row by its measured width, so both must advance the pen alike.
 */
#include "tools/contentgen/PaintText.h"

#include <algorithm>

namespace contentgen {

int PaintedTextWidth(const RasterFont& font, const std::string& text) {
    int width = 0;
    // Unsigned, since codes from 128 up would be negative indices where char is signed.
    for (unsigned char c : text) {
        const GlyphRecord& g = font.glyphs[c];
        if (g.x >= 0) width += g.before + g.w + g.after;
    }
    return width;
}

PaintedSize PaintedTextSize(const RasterFont& font, const std::string& text) {
    PaintedSize size;
    // With <=, empty text counts as one line and "a\n" as two: start reaches 2, equal to the size.
    for (size_t start = 0; start <= text.size(); ++size.lines) {
        const size_t end = std::min(text.find('\n', start), text.size());
        size.width = std::max(size.width, PaintedTextWidth(font, text.substr(start, end - start)));
        start = end + 1;
    }
    return size;
}

void PaintText(Image& image, const RasterFont& font, int x, int y, const std::string& text, TextAlign align) {
    size_t start = 0;
    for (int line = 0; start <= text.size(); ++line) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string row = text.substr(start, end - start);
        int pen = align == TextAlign::Centre ? x - PaintedTextWidth(font, row) / 2 : x;
        const int top = y + line * font.lineHeight;
        for (unsigned char c : row) {
            const GlyphRecord& g = font.glyphs[c];
            // A negative x marks a glyph to skip: the pen stays put, matching the measured width.
            if (g.x < 0) continue;
            pen += g.before;
            for (int j = 0; j < g.h; ++j)
                for (int i = 0; i < g.w; ++i) image.Blend(pen + i, top + j, font.page.At(g.x + i, g.y + j));
            pen += g.w + g.after;
        }
        start = end + 1;
    }
}

}  // namespace contentgen
