// A glyph file written in code for tests that need text laid out: the
// glyphs given, no page (so they are made and drawn without a texture).
#pragma once

#include <map>
#include <string>

namespace test {

struct GlyphBox {
    int w, h, before, after;
};

std::string GlyphFontFile(const std::map<unsigned char, GlyphBox>& glyphs);
// Every printable ASCII byte but the blank, all of one size.
std::string PrintableFontFile(int w, int h);

}  // namespace test
