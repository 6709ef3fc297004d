// One name for each place: a balloon of the map that names a place calls it
// by the name of the level it leads to, the name that level's pearl and its
// level bar show ("LevelName_NN"), and names no other place. A place is
// named by a capitalised place word, either one a level's name ends with
// or another word for a place in the sea.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/resources/druxResMgr.h"
#include "support/GeneratedContent.h"
#include "support/MapDialogueKeys.h"

namespace {

constexpr int kLevels = 80;

std::string LevelNameText(int number) {
    char key[32];
    std::snprintf(key, sizeof key, "LevelName_%02d", number);
    return gResMgr->TextByName(key);
}

// The level a balloon leads to: the number its key ends with; the greeting
// and the choice of play lead to the first level; 0 for a balloon said
// before no one level (the offer to go on with a saved level, the word on
// the statistics, said at one pearl before the way to the next).
int LevelLedTo(const std::string& key) {
    for (const char* greeting : {"MapDialog_HiIAmVenka", "MapDialog_Timeless", "MapDialog_TimelessWarn"})
        if (key == greeting) return 1;
    const size_t digits = key.find_last_not_of("0123456789") + 1;
    return digits < key.size() ? std::atoi(key.c_str() + digits) : 0;
}

// Line breaks ("\n" as two characters or one) read as spaces.
std::string OneLine(std::string text) {
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, " ");
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// The first capitalised place word standing as a word of its own, or "".
std::string PlaceWordIn(const std::string& text, const std::set<std::string>& words) {
    for (const std::string& w : words)
        for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
            const bool starts = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
            const size_t end = at + w.size();
            const bool ends = end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
            if (starts && ends) return w;
        }
    return "";
}

class PlaceNames : public GeneratedContent {};

TEST_F(PlaceNames, ABalloonNamesOnlyThePlaceOfTheLevelItLeadsTo) {
    std::set<std::string> placeWords = {"Bay", "Beach", "Caves", "Garden", "Island", "Ship"};
    for (int n = 1; n <= kLevels; ++n) {
        const std::string name = LevelNameText(n);
        ASSERT_FALSE(name.empty()) << n;
        placeWords.insert(name.substr(name.rfind(' ') + 1));
    }
    for (const std::string& key : test::MapDialogueKeys()) {
        const std::string text = OneLine(gResMgr->TextByName(key.c_str()));
        ASSERT_FALSE(text.empty()) << key;
        const int level = LevelLedTo(key);
        const std::string own = level ? LevelNameText(level) : "";
        // What is left once the level's own name is taken out names no place.
        std::string rest = text;
        if (!own.empty())
            for (size_t at; (at = rest.find(own)) != std::string::npos;) rest.replace(at, own.size(), " ");
        EXPECT_EQ(PlaceWordIn(rest, placeWords), "")
            << key << ": \"" << text << "\" leads to " << (level ? "\"" + own + "\"" : "no one level");
    }
}

}  // namespace
