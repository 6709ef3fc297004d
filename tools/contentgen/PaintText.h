// Text painted into a picture with a rasterised font, for labels that are
// part of the artwork (window titles, questions, button captions). The
// glyphs keep their own fill and outline colours.
#pragma once

#include <string>

#include "tools/contentgen/BitmapFontFile.h"
#include "tools/contentgen/Image.h"

namespace contentgen {

enum class TextAlign { Left, Centre };

// Width in pixels of one line of code page 1251 text.
int PaintedTextWidth(const RasterFont& font, const std::string& text);
// Of text split at '\n': its widest line's width and how many lines.
struct PaintedSize {
    int width = 0, lines = 0;
};
PaintedSize PaintedTextSize(const RasterFont& font, const std::string& text);
// Each line of text (split at '\n') with its top at y, lines a font line
// apart; x is the left end or the centre.
void PaintText(Image& image, const RasterFont& font, int x, int y, const std::string& text,
               TextAlign align = TextAlign::Centre);

}  // namespace contentgen
