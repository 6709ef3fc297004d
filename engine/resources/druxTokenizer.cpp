#include "engine/resources/druxTokenizer.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Explicit ASCII tests: the text is 8-bit and bytes above 127 are never
// digits or letters, whatever the locale says.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberChar(char c) { return IsDigit(c) || c == '.' || c == '-'; }
bool IsHexLetter(char c) { return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool EndsWord(char c) { return c == '\0' || IsBlank(c) || c == ',' || c == '='; }

bool StartsWith(const char* at, const char* keyword) {
    for (; *keyword; ++at, ++keyword)
        if (*at != *keyword) return false;  // also stops at the text's NUL
    return true;
}

}  // namespace

void druxTokenizer::Init(const char* fileName, char* buffer, int bufferLength) {
    kind = 0;
    text[0] = '\0';
    line = 1;
    name = fileName;
    length = bufferLength;
    if (!buffer || bufferLength < 1) {
        // An empty file is a valid buffer of length 0: never touch it.
        cursor = "";
        return;
    }
    buffer[bufferLength - 1] = '\0';
    cursor = buffer;
}

void druxTokenizer::SkipBlanksAndComments() {
    for (;;) {
        while (IsBlank(*cursor)) {
            if (*cursor == '\n') ++line;
            ++cursor;
        }
        if (cursor[0] != '/' || cursor[1] != '/') return;
        // The comment stops before its CR or LF so the line is counted.
        while (*cursor && *cursor != '\r' && *cursor != '\n') ++cursor;
    }
}

template <typename Accept>
void druxTokenizer::CopyRun(int& used, Accept accept) {
    while (*cursor && accept(*cursor)) {
        if (used < kTextSize - 1) text[used++] = *cursor;
        ++cursor;
    }
    text[used] = '\0';
}

int druxTokenizer::NextToken() {
    SkipBlanksAndComments();
    int used = 0;
    text[0] = '\0';

    const char c = *cursor;
    if (c == '\0') return kind = TOK_END;

    if (c == '"') {
        ++cursor;
        CopyRun(used, [](char ch) { return ch != '"' && ch != '\r' && ch != '\n'; });
        // The ending quote, CR or LF is consumed; an LF here is not counted.
        if (*cursor) ++cursor;
        return kind = TOK_STRING;
    }

    if (IsNumberChar(c)) {
        kind = TOK_NUMBER;
        CopyRun(used, IsNumberChar);
        if (IsHexLetter(*cursor)) {
            kind = TOK_STRING;
            CopyRun(used, IsHexLetter);
        }
        return kind;
    }

    for (const KeywordEntry* k = gKeywordTable; k->text; ++k) {
        if (!StartsWith(cursor, k->text)) continue;
        std::strcpy(text, k->text);
        cursor += std::strlen(k->text);
        return kind = k->id;
    }

    CopyRun(used, [](char ch) { return !EndsWord(ch); });
    return kind = TOK_WORD;
}

float druxTokenizer::TokenAsFloat() const {
    // A word such as +1e50 is a double beyond any float; converting that is
    // undefined, so it goes to the infinity the conversion would round to.
    const double value = std::atof(text);
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

bool druxTokenizer::TokenAsBool() const { return text[0] == 't' || text[0] == 'T'; }

int druxTokenizer::TokenAsHex() const {
    uint32_t result = 0;
    for (const char* p = text; *p; ++p) {
        int c = static_cast<unsigned char>(*p);
        if (c >= 'a') c -= 39;
        if (c >= 'A') c -= 7;
        int digit = c - '0';
        // Past the hex digits the two shifts give uneven values, kept as they
        // are: G-Z, g and m-z count 15, but h-l land on 10-14. Characters
        // below '0' (which no colour value holds) count as 0 rather than
        // smearing ones over the word.
        if (digit > 15) digit = 15;
        if (digit < 0) digit = 0;
        result = (result << 4) | static_cast<uint32_t>(digit);
    }
    return static_cast<int>(result);
}
