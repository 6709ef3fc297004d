/*
 * Loads a table of glyph records into one sprite per byte value, then measures and draws text with
 * them. The constructor takes a platform reference before Read uses it, and the destructor gives
 * it back last. Measuring and drawing add up the same four widths per glyph, which is what lets
 * PenStart align a line before DrawString draws it. Tint, depth and blend are pushed into the
 * glyph sprites when set, so drawing does not look at them again.
 */
#include "engine/draw/druxBitmapFont.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/draw/druxSprite.h"
#include "engine/platform/c_DRUX.h"

c_DRUX* druxBitmapFont::platform_ = nullptr;

namespace {

int32_t ReadInt32(const unsigned char* p) {
    // Assembled byte by byte, lowest first, so neither the alignment of p nor the machine's byte
    // order matters. The bytes are widened to unsigned first, as shifting a high byte by 24 in a
    // signed int could overflow. Four bytes of 0xFF give -1.
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

char gFormatBuffer[1024];

}  // namespace

druxBitmapFont::druxBitmapFont(const char* fileName) {
    platform_ = AcquireDrux(1);
    if (platform_ && fileName) Read(fileName);
}

void druxBitmapFont::Read(const char* fileName) {
    int size = 0;
    unsigned char* data = platform_->ReadWholeFile(fileName, &size);
    if (!data) return;
    // The size is tested first so that the comparison stays inside the data.
    if (size < 4 || std::memcmp(data, "WOTH", 4) != 0) {
        platform_->FreeFileData(data);
        return;
    }
    // The page: the file name without its last extension, plus ".png".
    char page[260];
    std::snprintf(page, sizeof page, "%s", fileName);
    // Only the last extension goes: "a.b.fnt" becomes "a.b" and then "a.b.png".
    if (char* dot = std::strrchr(page, '.')) *dot = '\0';
    const size_t used = std::strlen(page);
    std::snprintf(page + used, sizeof page - used, ".png");
    texture = platform_->LoadImageTexture(page, 0, false);

    // Only complete records are read: a short file never reads past its end.
    const int records = size >= 12 ? std::min(256, (size - 12) / 24) : 0;
    for (int i = 0; i < records; ++i) {
        // A record is six 32-bit integers: x, y, width, height, space before, space after. They
        // follow a 12-byte header, so a file of 72 bytes has (72 - 12) / 24 = 2 complete ones.
        const unsigned char* r = data + 12 + i * 24;
        const int32_t x = ReadInt32(r);
        // An x of -1 marks a byte value without a glyph; its pointer stays null, which every loop
        // over the glyphs has to allow for.
        if (x == -1) continue;
        const float gh = float(ReadInt32(r + 12));
        glyphs[i] = new druxSprite(texture, float(x), float(ReadInt32(r + 4)), float(ReadInt32(r + 8)), gh);
        before[i] = float(ReadInt32(r + 16));
        after[i] = float(ReadInt32(r + 20));
        // The tallest glyph sets the line height that DrawString steps by.
        if (gh > height) height = gh;
    }
    platform_->FreeFileData(data);
}

druxBitmapFont::~druxBitmapFont() {
    // The sprites go before the texture they refer to, and the texture before the platform
    // reference needed to release it.
    for (druxSprite*& g : glyphs) {
        delete g;
        g = nullptr;
    }
    if (platform_) {
        if (!IsNoTexture(texture)) platform_->ReleaseTexture(texture);
        platform_->DropRef();
    }
}

float druxBitmapFont::LineWidth(const unsigned char* p, const unsigned char** end) const {
    float width = 0.0f;
    for (; *p && *p != '\n'; ++p) {
        int g = *p;
        if (!glyphs[g]) g = '?';
        if (!glyphs[g]) continue;
        // Unscaled: before 1, w 8, after 2 and tracking 1 add 12.
        width += tracking + before[g] + glyphs[g]->w + after[g];
    }
    // Left on the newline or the terminator, from where TextWidth goes on to the next line.
    if (end) *end = p;
    return width;
}

float druxBitmapFont::TextWidth(const char* text, bool allLines) const {
    if (!text) return 0.0f;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    float widest = LineWidth(p, &p);
    if (allLines) {
        while (*p) {
            while (*p == '\n' || *p == '\r') ++p;
            if (!*p) break;
            widest = std::max(widest, LineWidth(p, &p));
        }
    }
    // Scaling once at the end equals scaling each glyph, since every term takes the same factor.
    return widest * scale * proportion;
}

void druxBitmapFont::SetTint(uint32_t argb) {
    colour = argb;
    for (druxSprite* g : glyphs)
        if (g) g->SetTint(argb);
}

void druxBitmapFont::SetDepth(float depth) {
    z = depth;
    for (druxSprite* g : glyphs)
        if (g) g->SetDepth(depth);
}

void druxBitmapFont::SetBlend(int mode) {
    blend = mode;
    for (druxSprite* g : glyphs)
        if (g) g->quad.blend = mode;
}

float druxBitmapFont::PenStart(float x, int alignment, const char* line) const {
    switch (alignment & 3) {
    // Measures only up to the next newline, although line points into the rest of the text. With x
    // 100 and a width of 40, right alignment starts at 60 and centred at 80.
    case FONT_ALIGN_RIGHT: return x - TextWidth(line, false);
    case FONT_ALIGN_CENTRE: return x - TextWidth(line, false) / 2.0f;
    default: return x;
    }
}

void druxBitmapFont::DrawString(float x, float y, int alignment, const char* text) {
    if (!text) return;
    const float sx = scale * proportion;
    float pen = PenStart(x, alignment, text);
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p == '\n') {
            y += scale * height * lineSpacing;
            pen = PenStart(x, alignment, reinterpret_cast<const char*>(p + 1));
            continue;
        }
        druxSprite* g = glyphs[*p];
        if (!g) continue;
        // With sx 2, pen 100 and the widths 1, 8, 2 and tracking 1, the glyph is drawn at 102 and
        // the pen moves to 102 + 11 * 2 = 124, the same 12 * 2 that LineWidth leads to.
        const float gx = pen + before[*p] * sx;
        g->DrawTransformed(gx, y, rotation, sx, scale);
        pen = gx + (g->w + after[*p] + tracking) * sx;
    }
}

void druxBitmapFont::DrawFormatted(float x, float y, int alignment, const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(gFormatBuffer, sizeof gFormatBuffer, format, args);
    va_end(args);
    DrawString(x, y, alignment, gFormatBuffer);
}
