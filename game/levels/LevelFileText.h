// A level file read whole through the search sources and split by a
// tokenizer; the buffer goes back to the platform when this goes.
#pragma once

#include <functional>
#include <string>

#include "engine/resources/druxTokenizer.h"

class c_DRUX;

class LevelFileText {
public:
    // "<name>.lvl" through the platform's search sources.
    static std::string LevelFileName(const char* levelFile);

    LevelFileText(c_DRUX* platform, const std::string& fileName);
    ~LevelFileText();
    LevelFileText(const LevelFileText&) = delete;
    LevelFileText& operator=(const LevelFileText&) = delete;

    bool Loaded() const { return data_ != nullptr; }
    druxTokenizer& Tokens() { return tok_; }

    // The token after the current one, as an integer or a decimal number
    // (the C library's reading: a word reads as 0, never overflowing).
    int NextInt();
    float NextFloat();
    // The next token's text cut to at most 63 characters.
    std::string NextName();

private:
    c_DRUX* platform_;
    unsigned char* data_ = nullptr;
    druxTokenizer tok_;
};

// Names from level files fill 64-byte fields.
inline constexpr size_t kLevelNameLimit = 63;
std::string CutLevelName(const char* text);

// The block structure of the match-3, hidden-object and memory readers:
// every LEVEL n { ... } block of the file in order, into one level. The
// number is read and ignored, the token after it taken as the brace;
// tokens outside blocks are skipped. Inside a block onKey sees each token
// in key position (its kind and text in the tokenizer) and reads the key's
// values itself; a closing brace there ends the block.
void ReadLevelBlocks(LevelFileText& file, const std::function<void(int kind)>& onKey);

// TIME, MUSIC and AQUARIUM, common to every kind, into the profile: true
// when kind was one of them (its value is then read).
bool ReadCommonLevelKey(LevelFileText& file, int kind);
