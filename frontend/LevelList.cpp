/*
 * Reads the level list through one tokenizer: Read looks for LEVEL tokens and ReadBlock fills a
 * record from each block. Every entry uses up its own values, so the loop goes on at the token
 * after them. The reader lives only for the ParseLevelList call, and the records come back by
 * value.
 */
#include "frontend/LevelList.h"

#include <cstring>

#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxTokenizer.h"
#include "game/cGame.h"

namespace {

class LevelListReader {
public:
    LevelListReader(char* text, int length) { tok_.Init(kLevelListFile, text, length); }

    std::vector<LevelRecord> Read() {
        std::vector<LevelRecord> levels;
        // LEVEL is recognized by token kind, so a quoted "LEVEL" opens no block, while the words
        // inside a block are compared as text and match quoted too.
        for (int kind = tok_.NextToken(); kind != TOK_END; kind = tok_.NextToken())
            if (kind == TOK_LEVEL) levels.push_back(ReadBlock());
        return levels;
    }

private:
    LevelRecord ReadBlock() {
        LevelRecord r;
        tok_.NextToken();
        // The id must be copied before the next token overwrites the tokenizer's text.
        script::CopyCut(r.id, sizeof r.id, tok_.text);
        tok_.NextToken();  // the "{", taken unchecked
        for (;;) {
            const int kind = tok_.NextToken();
            if (kind == TOK_END || kind == TOK_CLOSE) return r;
            if (std::strcmp(tok_.text, "GAME") == 0) {
                tok_.NextToken();
                // An unknown kind word still uses up its token, so the file name after it is read
                // in its place.
                r.gameKind = GameKindOfWord(tok_.text);
                tok_.NextToken();
                script::CopyCut(r.file, sizeof r.file, tok_.text);
            } else if (std::strcmp(tok_.text, "OTHER") == 0) {
                // The array's size sets how many numbers OTHER takes, so changing it changes the
                // file format.
                for (float& v : r.other) v = Number();
            } else if (std::strcmp(tok_.text, "PEARL") == 0) {
                r.pearlX = Number();
                r.pearlZ = Number();
            }
        }
    }

    // At the end of the text the token is empty and reads as 0; the next NextToken gives TOK_END
    // again, which ends the block.
    float Number() {
        tok_.NextToken();
        return tok_.TokenAsFloat();
    }

    druxTokenizer tok_;
};

}  // namespace

int GameKindOfWord(const char* word) {
    static constexpr struct {
        const char* word;
        int kind;
    } kKinds[] = {{"MATH3", GAME_KIND_MATH3}, {"HOG", GAME_KIND_HOG}, {"MEMORY", GAME_KIND_MEMORY},
                  {"PUZZLE", GAME_KIND_PUZZLE}};
    for (const auto& k : kKinds)
        if (std::strcmp(word, k.word) == 0) return k.kind;
    return GAME_KIND_NONE;
}

std::vector<LevelRecord> ParseLevelList(char* text, int length) { return LevelListReader(text, length).Read(); }
