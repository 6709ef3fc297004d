// The level list: its blocks read in file order, each entry's rules, what
// damaged text gives, and the map reading the file through the search
// sources.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/LevelList.h"
#include "game/cGame.h"

namespace {

// Takes the text by reference and works on a copy, since the parser is handed a mutable buffer.
// The length passed includes the spare byte.
std::vector<LevelRecord> Parse(const std::string& text) {
    // The file's last byte is never read: a text file ends with a spare one.
    std::string buffer = text + "\n";
    return ParseLevelList(buffer.data(), int(buffer.size()));
}

// Every record as "id kind file x z" (OTHER values only where asked).
std::string Describe(const std::vector<LevelRecord>& levels, bool withOther = false) {
    std::string out;
    for (const LevelRecord& r : levels) {
        char line[256];
        // An empty id or file prints as nothing, which is why some expected strings hold two
        // blanks in a row, as in "1 0  3 4". The %g format drops trailing zeros, so 130 stays
        // "130".
        std::snprintf(line, sizeof line, "%s %d %s %g %g", r.id, r.gameKind, r.file, r.pearlX, r.pearlZ);
        out += out.empty() ? "" : " | ";
        out += line;
        if (withOther)
            for (float v : r.other) out += " " + std::to_string(int(v));
    }
    return out;
}

TEST(LevelList, BlocksAndEntriesOnATable) {
    struct Case {
        const char* what;
        const char* text;
        const char* records;
    };
    // The second field is the kind: MATH3 gives 1, HOG 3, MEMORY 4, PUZZLE 5, and 0 stands for a
    // missing or unknown word. In the case with no brace, GAME is used up in its place; MATH3 and
    // f are then unknown entries, so kind and file stay empty.
    const Case cases[] = {
        {"one level", "LEVEL \"01\" { GAME MATH3 \"level01\" OTHER 0 0 0 0 PEARL 130 120 }", "01 1 level01 130 120"},
        {"file order, not id order", "LEVEL b { GAME HOG h } LEVEL a { GAME MEMORY m }", "b 3 h 0 0 | a 4 m 0 0"},
        {"every kind word", "LEVEL 1 { GAME MATH3 a } LEVEL 2 { GAME HOG b } LEVEL 3 { GAME MEMORY c } "
                            "LEVEL 4 { GAME PUZZLE d }",
         "1 1 a 0 0 | 2 3 b 0 0 | 3 4 c 0 0 | 4 5 d 0 0"},
        {"kind words are exact", "LEVEL 1 { GAME hog a } LEVEL 2 { GAME SNAKE b }", "1 0 a 0 0 | 2 0 b 0 0"},
        {"the later pearl holds", "LEVEL 1 { PEARL 1 2 PEARL 3 4 }", "1 0  3 4"},
        {"a block without GAME is kept", "LEVEL 1 { PEARL 5 6 }", "1 0  5 6"},
        {"tokens outside blocks are skipped", "junk 12 } GAME MATH3 x LEVEL 7 { GAME PUZZLE p }", "7 5 p 0 0"},
        {"unknown entries are skipped one token each", "LEVEL 1 { COLOUR red GAME MATH3 f PEARL -1.5 .5 }",
         "1 1 f -1.5 0.5"},
        {"a word for a number reads 0 and is used up", "LEVEL 1 { PEARL far 9 GAME MATH3 f }", "1 1 f 0 9"},
        {"a block left open ends with the text", "LEVEL 1 { GAME MATH3 f PEARL 1 2", "1 1 f 1 2"},
        {"square brackets close too", "LEVEL 1 [ GAME HOG f ] LEVEL 2 [ ]", "1 3 f 0 0 | 2 0  0 0"},
        {"the brace is not checked", "LEVEL 1 GAME MATH3 f }", "1 0  0 0"},
        {"comments", "// LEVEL 0 { }\nLEVEL 1 { // GAME HOG x\n GAME MEMORY m }", "1 4 m 0 0"},
        {"LEVEL last in the text", "LEVEL", " 0  0 0"},
        {"nothing", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(Parse(c.text)), c.records) << c.what;
}

TEST(LevelList, OtherValuesAreKeptAndLongTextsCut) {
    // Both texts are longer than a record keeps: 40 characters are cut to 31 for the id, 70 to 63
    // for the file. The entries after them must still be read correctly.
    const std::string id(40, 'i'), file(70, 'f');
    const auto levels = Parse("LEVEL " + id + " { GAME MATH3 " + file + " OTHER 1 2 3 4 }");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(std::string(levels[0].id), id.substr(0, 31));
    EXPECT_EQ(std::string(levels[0].file), file.substr(0, 63));
    // The short description is a prefix of the long one, so cutting off its length leaves just the
    // four OTHER values.
    EXPECT_EQ(Describe(levels, true).substr(Describe(levels).size()), " 1 2 3 4");
}

TEST(LevelList, HugeNumbersSaturateInsteadOfOverflowing) {
    // 400 digits are beyond the range of a double as well as a float, so the result must be
    // infinite whichever type the reader adds up in.
    const std::string huge(400, '9');
    const auto levels = Parse("LEVEL 1 { PEARL " + huge + " -" + huge + " }");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_TRUE(std::isinf(levels[0].pearlX) && levels[0].pearlX > 0);
    // The sign has to survive the overflow, giving minus infinity.
    EXPECT_TRUE(std::isinf(levels[0].pearlZ) && levels[0].pearlZ < 0);
}

}  // namespace
