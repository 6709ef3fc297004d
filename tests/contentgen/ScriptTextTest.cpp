// The script text the generator writes: every value must come back from the
// engine's reader as the one token it was meant to be.
#include <gtest/gtest.h>

#include "tools/contentgen/ResourceScript.h"

using namespace contentgen;

TEST(ScriptText, NumbersNeverUseAnExponent) {
    const struct {
        float v;
        const char* text;
    } cases[] = {{0.0f, "0"}, {-0.0f, "0"}, {1.5f, "1.5"}, {192.0f, "192"}, {1e-5f, "0"},
                 {0.25f, "0.25"}, {-3.125f, "-3.125"}, {1e7f, "10000000"}};
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.v), c.text) << "value " << c.v;
}

TEST(ScriptText, ColoursAndNamesAreQuoted) {
    ResourceScript s("x.zev");
    FontDecl f;
    f.name = "TEXTbox";  // would read as the keyword TEXT and a word unquoted
    f.file = "8bit.fnt";
    f.colour = 0x80FF00FFu;  // unquoted this would split into 80FF and 00FF
    s.Font(f);
    EXPECT_NE(s.Source().find("FONT \"TEXTbox\" {"), std::string::npos) << s.Source();
    EXPECT_NE(s.Source().find("FILENAME = \"8bit.fnt\""), std::string::npos) << s.Source();
    EXPECT_NE(s.Source().find("COLOR = \"80FF00FF\""), std::string::npos) << s.Source();
    EXPECT_TRUE(s.Problems().empty());
}

TEST(ScriptText, GroupFollowsTheName) {
    ResourceScript s("x.zev");
    s.Sound({"pop", "pop.wav", 3});
    EXPECT_NE(s.Source().find("SOUND \"pop\", 3 {"), std::string::npos) << s.Source();
}
