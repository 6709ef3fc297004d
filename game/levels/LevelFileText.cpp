/*
 * Gives the level readers a token stream over a whole file and the parts of the format they share.
 * The constructor loads the text, ReadLevelBlocks walks the blocks and hands each key to a
 * callback, and the callback pulls that key's values with the Next functions. Both sides advance
 * the same tokenizer.
 */
#include "game/levels/LevelFileText.h"

#include <climits>

#include "engine/platform/c_DRUX.h"
#include "engine/resources/ScriptValues.h"
#include "game/ProfileBlock.h"

// A null name gives just ".lvl".
std::string LevelFileText::LevelFileName(const char* levelFile) { return std::string(levelFile ? levelFile : "") + ".lvl"; }

LevelFileText::LevelFileText(c_DRUX* platform, const std::string& fileName) : platform_(platform) {
    int size = 0;
    if (platform_) data_ = platform_->ReadWholeFile(fileName.c_str(), &size);
    if (data_)
        tok_.Init(fileName.c_str(), reinterpret_cast<char*>(data_), size);
    else
        tok_.Init(fileName.c_str(), nullptr, 0);
}

LevelFileText::~LevelFileText() {
    // Data exists only if a platform delivered it, so the pointer needs no check here.
    if (data_) platform_->FreeFileData(data_);
}

int LevelFileText::NextInt() {
    tok_.NextToken();
    return script::ParseInt(tok_.text);
}

float LevelFileText::NextFloat() {
    tok_.NextToken();
    return script::ParseFloat(tok_.text);
}

std::string CutLevelName(const char* text) {
    std::string name(text);
    if (name.size() > kLevelNameLimit) name.resize(kLevelNameLimit);
    return name;
}

std::string LevelFileText::NextName() {
    tok_.NextToken();
    return CutLevelName(tok_.text);
}

void ReadLevelBlocks(LevelFileText& file, const std::function<void(int kind)>& onKey) {
    druxTokenizer& t = file.Tokens();
    for (;;) {
        int kind = t.NextToken();
        if (kind == TOK_END) return;
        if (kind != TOK_LEVEL) continue;
        t.NextToken();  // the level's number
        t.NextToken();  // taken as the opening brace, whatever it is
        for (;;) {
            kind = t.NextToken();
            // A file that ends inside a block just ends the reading; entries already taken are
            // kept.
            if (kind == TOK_END) return;
            if (kind == TOK_CLOSE) break;
            // Values the callback leaves unread come back as keys, so it must take exactly those
            // that belong to its key.
            onKey(kind);
        }
    }
}

namespace {

void CopyName(char* field, size_t size, const std::string& value) { script::CopyCut(field, size, value.c_str()); }

}  // namespace

bool ReadCommonLevelKey(LevelFileText& file, int kind) {
    switch (kind) {
        case TOK_TIME: {
            // 2147483 seconds still fit as milliseconds; 2147484 would overflow and becomes
            // INT_MAX.
            const int seconds = file.NextInt();
            // Seconds past what milliseconds can hold in an int32 stay at its end.
            gProfile.timeLimit = seconds > INT_MAX / 1000 ? INT_MAX : seconds < INT_MIN / 1000 ? INT_MIN : seconds * 1000;
            return true;
        }
        case TOK_MUSIC: CopyName(gProfile.levelMusic, sizeof gProfile.levelMusic, file.NextName()); return true;
        case TOK_AQUARIUM: CopyName(gProfile.levelAquarium, sizeof gProfile.levelAquarium, file.NextName()); return true;
        default: return false;
    }
}
