#include "game/levels/PuzzleLevelFile.h"

#include <algorithm>
#include <cstring>

#include "game/levels/LevelFileText.h"
#include "game/ProfileBlock.h"

namespace {

bool Has(const char* token, const char* key) { return std::strstr(token, key) != nullptr; }

}  // namespace

std::string PuzzleResultPicture(const std::string& elements) { return elements + "result.png"; }

bool ReadPuzzleLevelFile(c_DRUX* platform, const char* fileName, PuzzleLevelFile* out) {
    LevelFileText file(platform, fileName);
    if (!file.Loaded()) return false;
    druxTokenizer& t = file.Tokens();
    std::string prefix = out->elements.value_or("");
    int count = out->count.value_or(0);

    // Tokens go in pairs at the top: a LEVEL token and its number, then the
    // token taken as the brace opens a block.
    for (;;) {
        if (t.NextToken() == TOK_END) return true;
        const bool level = Has(t.text, "LEVEL");
        if (t.NextToken() == TOK_END) return true;
        if (!level) continue;
        t.NextToken();
        for (;;) {
            if (t.NextToken() == TOK_END) return true;
            const std::string key = t.text;
            if (key.find('}') != std::string::npos) break;
            // Every key text found in the token reads its values, in the
            // order of the table.
            if (Has(key.c_str(), "BACK")) out->back = file.NextName();
            if (Has(key.c_str(), "ASSUMPTION")) out->snapTolerance = file.NextInt();
            if (Has(key.c_str(), "TIME")) ReadCommonLevelKey(file, TOK_TIME);
            if (Has(key.c_str(), "AQUARIUM")) ReadCommonLevelKey(file, TOK_AQUARIUM);
            if (Has(key.c_str(), "MUSIC")) ReadCommonLevelKey(file, TOK_MUSIC);
            if (Has(key.c_str(), "ELEMENTS")) out->elements = prefix = file.NextName();
            if (Has(key.c_str(), "COUNT")) out->count = count = file.NextInt();
            if (Has(key.c_str(), "PARTS")) {
                std::vector<PuzzlePart> parts;
                for (int i = 1; i <= count && t.kind != TOK_END; ++i) {
                    PuzzlePart p;
                    file.NextInt();
                    file.NextInt();
                    p.width = file.NextInt();
                    p.height = file.NextInt();
                    p.picture = prefix + std::to_string(i) + ".png";
                    parts.push_back(std::move(p));
                }
                out->parts = std::move(parts);
            }
            if (Has(key.c_str(), "POINTS")) {
                // The targets of as many pieces as both COUNT and the pieces
                // read allow; a longer list is read and dropped.
                std::vector<PuzzlePart>* parts = out->parts ? &*out->parts : nullptr;
                const int known = parts ? int(parts->size()) : 0;
                for (int i = 0; i < count && t.kind != TOK_END; ++i) {
                    const int x = file.NextInt();
                    const int y = file.NextInt();
                    if (i < known) {
                        (*parts)[size_t(i)].targetX = x;
                        (*parts)[size_t(i)].targetY = y;
                    }
                }
            }
        }
    }
}
