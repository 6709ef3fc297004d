/*
 * Turns a TrueType face into a page of glyph cells plus 256 records indexed by code page 1251
 * byte. RasteriseFont maps each byte to Unicode, renders it with FreeType, lays the cells out in
 * rows, and only then creates the page and paints outline and fill into it. EncodeGlyphFile
 * serialises the resulting records; the page image is stored separately by the caller.
 */
#include "tools/contentgen/BitmapFontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace contentgen {

namespace {

// Shifts an unsigned copy, so the low byte comes first on any host and -1 becomes four 0xFF bytes.
void PutInt32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
}

// Indexed by byte minus 0x80. A zero entry makes RasteriseFont skip that byte.
constexpr uint16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// One rendered glyph: left runs from the pen to its first column, top from the baseline up to its
// first row, and alpha holds w * h coverage bytes without row padding.
struct Bitmap {
    int w = 0, h = 0, left = 0, top = 0, advance = 0;
    std::vector<uint8_t> alpha;
};

// Releases the face before the library that owns it, on every return path; the null checks cover a
// start-up that failed halfway.
struct FtLibrary {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    ~FtLibrary() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

// Grows the glyph's coverage by radius r: the outline drawn under the fill.
std::vector<uint8_t> Dilate(const std::vector<uint8_t>& a, int w, int h, int r) {
    std::vector<uint8_t> out(a.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    // The extra r rounds the disc outwards: at r = 1 the limit is 2, so diagonal
                    // neighbours count; at r = 2 it is 6, so (2, 1) is in and (2, 2) is out.
                    if (dx * dx + dy * dy > r * r + r) continue;
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    best = std::max<int>(best, a[size_t(sy) * w + sx]);
                }
            out[size_t(y) * w + x] = uint8_t(best);
        }
    return out;
}

}  // namespace

uint32_t Cp1251ToUnicode(uint8_t byte) {
    if (byte < 0x20) return 0;
    if (byte < 0x80) return byte;
    if (byte < 0xC0) return kCp1251High[byte - 0x80];
    // The last 64 bytes run in step with Unicode: 0xC0 gives 0x0410 and 0xFF gives 0x044F.
    return 0x0410u + (byte - 0xC0u);
}

std::string DefaultFontPath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::vector<uint8_t> EncodeGlyphFile(const std::array<GlyphRecord, 256>& glyphs) {
    std::vector<uint8_t> out = {'W', 'O', 'T', 'H'};
    PutInt32(out, 1);    // format version, for people reading the file
    PutInt32(out, 256);  // record count, likewise
    for (const GlyphRecord& g : glyphs) {
        PutInt32(out, g.x);
        PutInt32(out, g.y);
        PutInt32(out, g.w);
        PutInt32(out, g.h);
        PutInt32(out, g.before);
        PutInt32(out, g.after);
    }
    return out;
}

// Bytes without a glyph leave their record untouched, so out should arrive freshly constructed for
// their x to stay -1. On failure only the error text is written.
bool RasteriseFont(const FontStyle& style, RasterFont* out, std::string* error) {
    FtLibrary ft;
    if (FT_Init_FreeType(&ft.lib) != 0) {
        *error = "FreeType does not start";
        return false;
    }
    if (FT_New_Face(ft.lib, style.ttf.c_str(), 0, &ft.face) != 0) {
        *error = "cannot open font " + style.ttf;
        return false;
    }
    FT_Set_Pixel_Sizes(ft.face, FT_UInt(std::max(0, style.pixelWidth)), FT_UInt(style.pixelSize));
    // FreeType metrics are in 1/64 pixel and the descender is negative; the shift floors it, so
    // -5.5 pixels counts as a descent of 6.
    const int ascent = int(ft.face->size->metrics.ascender >> 6);
    const int descent = int(-(ft.face->size->metrics.descender >> 6));
    const int pad = style.outline;
    const int lineHeight = ascent + descent + 2 * pad;
    const int cellHeight = std::max(lineHeight, int(std::lround(float(lineHeight) * style.cellLines)));

    std::array<Bitmap, 256> bitmaps;
    std::array<bool, 256> present{};
    for (int b = 0; b < 256; ++b) {
        const uint32_t cp = Cp1251ToUnicode(uint8_t(b));
        // Index 0 is the font's missing-glyph box, which must not pass for a letter.
        if (cp == 0 || FT_Get_Char_Index(ft.face, cp) == 0) continue;
        if (FT_Load_Char(ft.face, cp, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = ft.face->glyph;
        Bitmap& bm = bitmaps[b];
        bm.w = int(g->bitmap.width);
        bm.h = int(g->bitmap.rows);
        bm.left = g->bitmap_left;
        bm.top = g->bitmap_top;
        bm.advance = int(g->advance.x >> 6);
        bm.alpha.resize(size_t(bm.w) * bm.h);
        // The glyph slot is reused by the next load, so its pixels are copied out now, row by row
        // because pitch can exceed the width.
        for (int y = 0; y < bm.h; ++y)
            std::memcpy(&bm.alpha[size_t(y) * bm.w], g->bitmap.buffer + y * g->bitmap.pitch, size_t(bm.w));
        present[b] = true;
    }

    // Shelf packing: every glyph cell is one line high, so each shelf is a row.
    const int pageW = style.pixelSize <= 20 ? 256 : 512;
    constexpr int kGap = 2;  // keeps smooth filtering from bleeding neighbours
    int penX = kGap, penY = kGap;
    for (int b = 0; b < 256; ++b) {
        if (!present[b]) continue;
        GlyphRecord& r = out->glyphs[b];
        const Bitmap& bm = bitmaps[b];
        // A character without ink, such as the space, gets a cell of width 0 but still a record,
        // since its advance moves the pen.
        const int cellW = bm.w > 0 ? bm.w + 2 * pad : 0;
        if (penX + cellW + kGap > pageW) {
            penX = kGap;
            penY += cellHeight + kGap;
        }
        r.x = penX;
        r.y = penY;
        r.w = cellW;
        r.h = cellHeight;
        // before + w + after always equals the advance, whatever the outline. With left 1, ink 10
        // wide, pad 2 and advance 12, the cell is 14 wide and both before and after are -1.
        r.before = bm.w > 0 ? bm.left - pad : 0;
        r.after = bm.advance - (r.before + cellW);
        penX += cellW + kGap;
    }
    // The height is known only after layout; it doubles up to a power of two, so 130 rows needed
    // give a page of 256.
    int pageH = 1;
    while (pageH < penY + cellHeight + kGap) pageH *= 2;
    out->page = Image(pageW, pageH, 0);
    out->lineHeight = lineHeight;

    for (int b = 0; b < 256; ++b) {
        if (!present[b] || bitmaps[b].w == 0) continue;
        const Bitmap& bm = bitmaps[b];
        const GlyphRecord& r = out->glyphs[b];
        // Only the ink line is painted; extra height from cellLines stays transparent below it.
        const int cw = bm.w + 2 * pad, ch = lineHeight;
        std::vector<uint8_t> fill(size_t(cw) * ch, 0);
        // The baseline lies pad + ascent rows down and the glyph starts top rows above it. Rows
        // outside the line are dropped below, as they would fall outside the buffer.
        const int oy = pad + ascent - bm.top;
        for (int y = 0; y < bm.h; ++y)
            for (int x = 0; x < bm.w; ++x) {
                const int ty = oy + y;
                if (ty < 0 || ty >= ch) continue;
                fill[size_t(ty) * cw + pad + x] = bm.alpha[size_t(y) * bm.w + x];
            }
        // The rim goes down first so that the fill, blended afterwards, covers its middle.
        if (pad > 0) {
            const std::vector<uint8_t> rim = Dilate(fill, cw, ch, pad);
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    out->page.Blend(r.x + x, r.y + y, style.outlineColour, rim[size_t(y) * cw + x] / 255.0f);
        }
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                out->page.Blend(r.x + x, r.y + y, style.fill, fill[size_t(y) * cw + x] / 255.0f);
    }
    return true;
}

}  // namespace contentgen
