// Splits a text file, read whole into memory, into tokens of the one keyword
// table. The tokenizer reads the caller's buffer in place and does not own it.
//
// Its rules are kept exactly because the content files rely on them:
// - Init overwrites the buffer's last byte with NUL, so that byte is never
//   seen (every text file ends with a spare newline);
// - a number run directly followed by hex letters is one TOK_STRING, and
//   digits after those letters start a new token (1a2b gives 1a, 2b);
// - keywords match as case-sensitive prefixes with no word boundary
//   (TEXTURES gives TOK_TEXTURE, then the word S).
#pragma once

#include "engine/resources/KeywordTable.h"

struct druxTokenizer {
    static constexpr int kTextSize = 1024;

    int kind = 0;
    char text[kTextSize] = {};
    // Readers push a token back by moving this back by strlen(text) (two
    // characters short for a quoted string, whose quotes are not in text).
    const char* cursor = "";
    const char* name = nullptr;
    int length = 0;
    int line = 1;

    // A null buffer or a length below 1 gives an empty text; nothing is
    // written then.
    void Init(const char* fileName, char* buffer, int bufferLength);
    int NextToken();

    float TokenAsFloat() const;
    bool TokenAsBool() const;
    int TokenAsHex() const;

private:
    void SkipBlanksAndComments();
    // Copies while accept(c) holds; text keeps at most 1,023 characters but
    // the whole run is consumed.
    template <typename Accept>
    void CopyRun(int& used, Accept accept);
};
