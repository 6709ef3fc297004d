// Text with one glyph per byte value (code page 1251), cut from one page
// texture. Read from a "WOTH" glyph file beside its PNG page.
//
// Glyph tables are indexed by the unsigned byte: every Cyrillic letter is
// above 0x7F, where a plain char is negative.
#pragma once

#include <cstdint>

#include "engine/platform/DrawRecords.h"

class c_DRUX;
class druxSprite;

enum : int {
    FONT_ALIGN_LEFT = 0,
    FONT_ALIGN_RIGHT = 1,
    FONT_ALIGN_CENTRE = 2,  // only the two low bits count; 3 acts as left
};

class druxBitmapFont {
public:
    // A missing file, one without the magic or a missing page gives an empty
    // font (no glyphs) or glyphs without texture. A short file gives the
    // glyphs of its complete records.
    explicit druxBitmapFont(const char* fileName);
    druxBitmapFont(const druxBitmapFont&) = delete;
    druxBitmapFont& operator=(const druxBitmapFont&) = delete;
    ~druxBitmapFont();

    // A missing glyph measures as '?' (DrawString skips it). Without
    // allLines only the first line counts.
    float TextWidth(const char* text, bool allLines) const;
    void SetTint(uint32_t argb);
    void SetDepth(float z);
    void SetBlend(int blend);
    // y is the top of the first line; each line is aligned on its own.
    void DrawString(float x, float y, int alignment, const char* text);
    // printf into one buffer shared by every font, cut at 1,023 characters.
    // Outside text (language texts, player names) goes in as a "%s"
    // argument, never as the format.
    void DrawFormatted(float x, float y, int alignment, const char* format, ...)
        __attribute__((format(printf, 5, 6)));

    TextureHandle texture{};
    druxSprite* glyphs[256] = {};
    float before[256] = {};
    float after[256] = {};
    float height = 0.0f;
    float scale = 1.0f;
    float proportion = 1.0f;
    float rotation = 0.0f;
    float tracking = 0.0f;
    float lineSpacing = 1.0f;
    uint32_t colour = 0xFFFFFFFFu;
    float z = 0.5f;
    int blend = DRUX_BLENDBIT_ALPHABLEND;

    static constexpr int kFileSize = 12 + 256 * 24;

private:
    float LineWidth(const unsigned char* p, const unsigned char** end) const;
    float PenStart(float x, int alignment, const char* line) const;
    void Read(const char* fileName);

    static c_DRUX* platform_;
};
