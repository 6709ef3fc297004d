/*
 * Turns script tokens into numbers, cut strings and bit sets. NextValue steps over the separator
 * and yields text for the conversions, while the list readers run on until a token that is neither
 * "=" nor a comma and step the tokenizer back over it, so the caller's next read sees that token.
 */
#include "engine/resources/ScriptValues.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/draw/FramePlayback.h"
#include "engine/platform/DrawRecords.h"
#include "engine/resources/druxTokenizer.h"

namespace script {

const char* NextValue(druxTokenizer& tok) {
    tok.NextToken();
    tok.NextToken();
    return tok.text;
}

// Clamps before narrowing, since converting a double outside float's range is undefined: "1e39"
// gives infinity.
float ParseFloat(const char* text) {
    const double d = std::strtod(text, nullptr);
    if (d > FLT_MAX) return HUGE_VALF;
    if (d < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(d);
}

// strtol already saturates at the range of long; the two tests matter where long is wider than
// int, so "3000000000" gives 2147483647.
int ParseInt(const char* text) {
    const long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

void CopyCut(char* dst, std::size_t size, const char* src) {
    if (size == 0) return;
    std::size_t n = 0;
    // Stops one short of size to leave room for the terminator: size 4 and "abcdef" store "abc". A
    // null source stores an empty string.
    if (src)
        while (n + 1 < size && src[n]) {
            dst[n] = src[n];
            ++n;
        }
    dst[n] = '\0';
}

namespace {

// One list word: it sets its bit, or clears it when set is false.
struct Word {
    const char* text;
    int bit;
    bool set;
};

constexpr Word kBlendWords[] = {
    {"ALPHABLEND", DRUX_BLENDBIT_ALPHABLEND, true}, {"COLORADD", DRUX_BLENDBIT_COLORADD, true},
    {"ZWRITE", DRUX_BLENDBIT_ZWRITE, true},         {"COLORMUL", DRUX_BLENDBIT_COLORADD, false},
    {"ALPHAADD", DRUX_BLENDBIT_ALPHABLEND, false},  {"NOZWRITE", DRUX_BLENDBIT_ZWRITE, false},
};

constexpr Word kModeWords[] = {
    {"REV", PLAY_REVERSE, true},       {"FWD", PLAY_REVERSE, false}, {"PINGPONG", PLAY_PINGPONG, true},
    {"NOPINGPONG", PLAY_PINGPONG, false}, {"LOOP", PLAY_LOOP, true},    {"NOLOOP", PLAY_LOOP, false},
};

// Applies the words from left to right, so a later one overrides an earlier: "= LOOP, NOLOOP" sets
// the bit and clears it again. Words not in the table change nothing.
template <std::size_t N>
int ReadList(druxTokenizer& tok, const char* start, int value, const Word (&words)[N]) {
    for (;;) {
        const int kind = tok.NextToken();
        if (kind != TOK_EQUALS && kind != TOK_COMMA) {
            // Push back: exact for keywords and words, two short for a
            // quoted string, as every reader of these files expects.
            const std::size_t back = std::strlen(tok.text);
            // Limits the step back to the text already passed, so the cursor cannot land before
            // start.
            const std::size_t room = static_cast<std::size_t>(tok.cursor - start);
            tok.cursor -= back < room ? back : room;
            return value;
        }
        tok.NextToken();
        for (const Word& w : words)
            if (std::strcmp(tok.text, w.text) == 0) value = w.set ? (value | w.bit) : (value & ~w.bit);
    }
}

}  // namespace

int ReadBlendList(druxTokenizer& tok, const char* start, int initial) {
    return ReadList(tok, start, initial, kBlendWords);
}

int ReadModeList(druxTokenizer& tok, const char* start, int initial) {
    return ReadList(tok, start, initial, kModeWords);
}

}  // namespace script
