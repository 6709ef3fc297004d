#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/CreditsFile.h"

namespace {

// "H:" a headline, "L:" a line.
std::vector<std::string> Read(std::string text) {
    text += '\n';  // the file's closing line feed, which the reader never sees
    druxArray<AboutLine> lines;
    ReadCredits("about.txt", text.data(), int(text.size()), lines);
    std::vector<std::string> out;
    for (int i = 0; i < lines.Count(); ++i)
        out.push_back((lines.Get(i).kind == ABOUT_HEADLINE ? "H:" : "L:") + std::string(lines.Get(i).text));
    return out;
}

using Lines = std::vector<std::string>;

TEST(CreditsFile, ReadsBlocksInFileOrder) {
    const struct {
        const char* text;
        Lines expected;
    } cases[] = {
        {"HEADLINE \"Made by\" { \"The team\" Ann Bo }\nHEADLINE Music { \"Synth tunes\" }",
         {"H:Made by", "L:The team", "L:Ann", "L:Bo", "H:Music", "L:Synth tunes"}},
        // Words outside blocks are skipped; only the exact word starts one.
        {"// credits\nstray words headline \"x\" { a } HEADLINE T [ y ]", {"H:T", "L:y"}},
        // Unquoted lines split at blanks.
        {"HEADLINE Libraries { zlib licence }", {"H:Libraries", "L:zlib", "L:licence"}},
        // A headline with no lines; the brace is not checked; a block left
        // open at the end.
        {"HEADLINE Empty { } HEADLINE Open ( one", {"H:Empty", "H:Open", "L:one"}},
        {"HEADLINE Empty { } HEADLINE", {"H:Empty"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.text), c.expected) << c.text;
}

TEST(CreditsFile, CutsLongTextsTo63Characters) {
    const std::string longText(100, 'x');
    const Lines got = Read("HEADLINE \"" + longText + "\" { \"" + longText + "\" }");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], "H:" + std::string(63, 'x'));
    EXPECT_EQ(got[1], "L:" + std::string(63, 'x'));
}

}  // namespace
