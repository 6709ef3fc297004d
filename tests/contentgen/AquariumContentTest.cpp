// The generated aquarium content follows the rules its readers need: the
// scene file only quoted names, whole-token numbers, no commas and closed
// blocks, the scenes the game asks for, pictures a power of two in size,
// and the heroine's poses long enough for her fetch to end.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "tools/contentgen/content/Content.h"

using namespace contentgen;

namespace {

// Builds the whole game folder in memory once for the suite, and each test then only reads it
// through the shared game_, so the tests can run in any order. One test walks the scene file line
// by line as a small parser; the other looks at picture headers, pose descriptions and the
// presence of sounds.
class AquariumContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        game_ = new GameFolder();
        std::string error;
        ASSERT_TRUE(BuildGameContent(*game_, &error)) << error;
    }
    static void TearDownTestSuite() {
        delete game_;
        game_ = nullptr;
    }
    // A file the folder lacks reads as an empty string, which the callers' checks on emptiness or
    // frame count turn into a failure.
    static std::string Text(Source s, const char* name) {
        const std::vector<uint8_t>* bytes = game_->File(s, name);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    static GameFolder* game_;
};
GameFolder* AquariumContent::game_ = nullptr;

TEST_F(AquariumContent, TheSceneFileReadsAsWritten) {
    const std::string text = Text(Source::Data, "aquariums.ovx");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find(','), std::string::npos) << "a comma would be read as a value";
    // How many values follow each keyword, the keyword itself not counted: a FISH line is three
    // words long.
    const std::map<std::string, size_t> values = {{"FON", 2},   {"CAUSTIC", 2}, {"SUN", 2},    {"STATIC", 6},
                                                  {"SHADOW", 4}, {"ALGAE", 5},   {"BUBBLE", 7}, {"FISH", 2},
                                                  {"TAVRIL", 5}, {"CRAB", 3},    {"OYSTER", 0}};
    // A scene gets its key here only with its first entry, so a scene with an empty block counts
    // as absent below.
    std::map<std::string, std::set<std::string>> kinds;  // scene -> entry keywords
    std::istringstream lines(text);
    std::string line, scene;
    bool open = false;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> w;
        // Words split at white space alone, so a quoted name with a space in it would become two
        // values and fail the count.
        for (std::string t; words >> t;) w.push_back(t);
        if (w.empty() || w[0].rfind("//", 0) == 0) continue;
        if (w[0] == "AQUARIUM") {
            ASSERT_FALSE(open) << "the block before " << line << " is not closed";
            ASSERT_EQ(w.size(), 3u) << line;
            // Drops the first and last characters; putting quotes back and comparing then proves
            // that those two were quotes.
            scene = w[1].substr(1, w[1].size() - 2);
            EXPECT_EQ(w[1], "\"" + scene + "\"") << "scene names are quoted";
            continue;
        }
        if (w[0] == "{" || w[0] == "}") {
            // An opening brace needs the block closed and a closing one needs it open, so nested
            // or doubled braces fail here.
            EXPECT_EQ(open, w[0] == "}") << line;
            open = w[0] == "{";
            continue;
        }
        ASSERT_TRUE(open) << "an entry outside a block: " << line;
        // Fatal, because values.at() below would throw on an unknown keyword.
        ASSERT_TRUE(values.count(w[0])) << "not an entry: " << line;
        EXPECT_EQ(w.size(), values.at(w[0]) + 1) << line;
        for (size_t i = 1; i < w.size(); ++i) {
            const std::string& v = w[i];
            const bool quoted = v.size() >= 2 && v.front() == '"' && v.back() == '"';
            // Looks at the characters only: -1.5 passes, while 1e3 or 2f does not.
            const bool number = v.find_first_not_of("-.0123456789") == std::string::npos;
            EXPECT_TRUE(quoted || number || v == "true" || v == "false") << "value " << v << " of " << line;
        }
        kinds[scene].insert(w[0]);
    }
    EXPECT_FALSE(open);
    for (const char* name : {"mainmenu", "map", "AquaIntro", "about"}) EXPECT_TRUE(kinds.count(name)) << name;
    EXPECT_TRUE(kinds["mainmenu"].count("OYSTER") && kinds["mainmenu"].count("TAVRIL"));
    int levels = 0;
    for (const auto& [name, used] : kinds) {
        // A level's scene is told by its entries, not its name: it has the heroine but no oyster.
        if (used.count("OYSTER") || !used.count("TAVRIL")) continue;
        ++levels;
        // The puzzle's picture and tray fill the water from side to side:
        // its scene has no fish, which would swim across them.
        const size_t fish = name == "grotto" ? 0 : 1;
        EXPECT_EQ(used.count("FISH"), fish) << name;
        // Of the 11 keywords, a level uses 10, or 9 in the grotto. With the oyster ruled out and
        // the fish checked, the right count means none of the others is missing.
        EXPECT_EQ(used.size(), values.size() - 2 + fish) << name << ": every other entry kind but the oyster";
    }
    EXPECT_GE(levels, 3);
}

TEST_F(AquariumContent, PicturesArePowersOfTwoAndPosesLongEnough) {
    for (const char* file : {"aqua_back_a.png", "aqua_back_b.png", "aqua_back_c.png", "aqua_back_d.png",
                             "aqua_scenery.png", "caustic.png", "crab.png", "venka0_0.png", "venka1_0.png",
                             "venka2_0.png", "venka3_0.png"}) {
        const std::vector<uint8_t>* png = game_->File(Source::Image, file);
        ASSERT_NE(png, nullptr) << file;
        ASSERT_GT(png->size(), 24u);
        // A PNG's header holds the width in bytes 16 to 19 and the height in 20 to 23, highest
        // byte first; the size check above keeps these reads inside the file.
        const uint32_t w = uint32_t((*png)[16]) << 24 | uint32_t((*png)[17]) << 16 | uint32_t((*png)[18]) << 8 | (*png)[19];
        const uint32_t h = uint32_t((*png)[20]) << 24 | uint32_t((*png)[21]) << 16 | uint32_t((*png)[22]) << 8 | (*png)[23];
        // A power of two shares no bit with the number below it: 256 & 255 is 0, but 300 & 299 is
        // 296.
        EXPECT_EQ(w & (w - 1), 0u) << file << " is " << w << " wide";
        EXPECT_EQ(h & (h - 1), 0u) << file << " is " << h << " high";
    }
    // The approach pose needs frame 34, the pick-up more than 35 frames
    // and an end; the swim loops.
    auto frames = [](const std::string& zot) {
        const size_t at = zot.find("FRAMES = ");
        // The 9 is the length of "FRAMES = ". Without that text the count is 0, which fails both
        // checks below.
        return at == std::string::npos ? 0 : std::stoi(zot.substr(at + 9));
    };
    // Frames count from 0, so frame 34 exists once there are 35.
    EXPECT_GE(frames(Text(Source::Image, "venka1.zot")), 35);
    const std::string pickup = Text(Source::Image, "venka2.zot");
    EXPECT_GT(frames(pickup), 35);
    EXPECT_NE(pickup.find("NOLOOP"), std::string::npos);
    EXPECT_EQ(Text(Source::Image, "venka0.zot").find("NOLOOP"), std::string::npos);
    for (const char* sound : {"bubbles.ogg", "3.ogg", "4.ogg", "5.ogg", "crab_voice_1.ogg", "crab_voice_2.ogg",
                              "crab_voice_3.ogg", "crab_scratch.ogg"})
        EXPECT_NE(game_->File(Source::Sound, sound), nullptr) << sound;
}

}  // namespace
