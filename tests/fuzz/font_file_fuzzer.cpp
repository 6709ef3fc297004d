// Any bytes after the glyph file's magic: the font reads only whole
// records, then measures and draws every byte value.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzFiles.h"
#include "engine/draw/druxBitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0;
    // Most inputs would stop at the magic; put it in front so the records
    // are what the fuzzer varies. An input that brings its own is kept.
    std::vector<uint8_t> file;
    if (size < 4 || data[0] != 'W' || data[1] != 'O' || data[2] != 'T' || data[3] != 'H')
        file.assign({'W', 'O', 'T', 'H'});
    file.insert(file.end(), data, data + size);
    if (!fuzz::ScratchSource::Get().Write("fuzz.fnt", file.data(), file.size())) return 0;
    druxBitmapFont font("fuzz.fnt");
    char text[512];
    int n = 0;
    for (int b = 1; b < 256; ++b) {
        text[n++] = static_cast<char>(b);
        if (b % 37 == 0) text[n++] = '\n';
    }
    text[n] = '\0';
    for (int align = 0; align < 4; ++align) {
        (void)font.TextWidth(text, align & 1);
        font.DrawString(10.0f, 20.0f, align, text);
    }
    font.rotation = 0.5f;
    font.DrawFormatted(0.0f, 0.0f, FONT_ALIGN_CENTRE, "%s %d", text + 100, 42);
    return 0;
}
