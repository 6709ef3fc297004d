// "aquariums.ovx" on a table of small files: which objects a load makes, in
// what order and where, from every kind of entry and from damaged text.
#include <cmath>
#include <cstring>

#include "SceneFixture.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/FishObj.h"
#include "aquarium/StaticObj.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxSprite.h"
#include "engine/draw/kuxModel.h"
#include "engine/resources/druxResMgr.h"
#include "tools/contentgen/KuxFile.h"

namespace {

// Seaweed and bubbles have no word of their own because they report AQUA_KIND_STATIC, which is why
// the ALGAE and BUBBLE entries below are expected as static(...).
const char* KindName(int kind) {
    switch (kind) {
    case AQUA_KIND_SUNRAY: return "sun";
    case AQUA_KIND_CAUSTIC: return "caustic";
    case AQUA_KIND_FISH: return "fish";
    case AQUA_KIND_SHADOW: return "shadow";
    case AQUA_KIND_TAVRIL: return "tavril";
    case AQUA_KIND_STATIC: return "static";
    case AQUA_KIND_CRAB: return "crab";
    case AQUA_KIND_OYSTER: return "oyster";
    default: return "?";
    }
}

std::string Number(float v) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits, so 743.0 becomes 743 while 765.5
    // stays as it is.
    std::snprintf(text, sizeof text, "%g", double(v));
    return text;
}

// The objects in list order, each as kind(x,y,z).
std::string Describe(const cAquarium& scene) {
    std::string out;
    for (AquaObj* o : scene.objects) {
        const druxVector3 p = o->Position();
        out += std::string(out.empty() ? "" : " ") + KindName(o->Kind()) + "(" + Number(p.x) + "," + Number(p.y) +
               "," + Number(p.z) + ")";
    }
    return out;
}

class SceneReader : public SceneTest {
protected:
    cAquarium scene_;
};

// At scale 768 a screen y is 768 less half the sum of height and depth: STATIC at height 20 and
// depth 30 gives 768 - 25 = 743. FON makes no list object, only the background. In the STATIK row
// the inner AQUARIUM is itself a stray word, so its 9 does not become the scale, yet the CRAB
// after it is still read. In the comma row the comma takes the place of the height and reads as 0.
TEST_F(SceneReader, BuildsWhatEachBlockOfTheWantedNameSays) {
    const struct {
        const char* what;
        const char* file;
        const char* wanted;
        const char* objects;
        float scale;
    } cases[] = {
        {"every entry kind",
         "AQUARIUM \"a\" 768 {\n FON \"rock\" 0\n CAUSTIC 100 128\n SUN 300 20\n STATIC \"rock\" 10 20 30 1 false\n"
         " SHADOW \"pad\" 40 0 50\n ALGAE \"weed\" 60 0 70 5\n BUBBLE 80 0 90 1 0 100 200\n TAVRIL 100 0 110 1 7\n"
         " CRAB 120 0 130\n OYSTER\n}",
         "a",
         "caustic(0,0,4000) sun(0,0,-1000) static(10,743,30) shadow(40,743,50) static(60,733,70) static(80,723,90) "
         "tavril(100,713,110) crab(120,703,130) oyster(512,468,600)",
         768},
        {"two blocks of one name merge, the last scale wins",
         "AQUARIUM \"a\" 500 { CRAB 1 0 0 }\nAQUARIUM \"b\" 900 { CRAB 2 0 0 }\nAQUARIUM \"a\" 768 { CRAB 3 0 768 }",
         "a", "crab(1,768,0) crab(3,384,768)", 768},
        {"names are compared with their case", "AQUARIUM \"A\" 500 { CRAB 1 0 0 }", "a", "", 1100},
        {"no block of that name keeps the scale", "AQUARIUM \"b\" 500 { CRAB 1 0 0 }", "a", "", 1100},
        {"stray words are skipped one token at a time",
         "AQUARIUM \"a\" 768 { STATIK \"rock\" 1 2 3 CRAB 10 0 5 AQUARIUM \"a\" 9 { CRAB 20 0 0 }", "a",
         "crab(10,765.5,5) crab(20,768,0)", 768},
        {"a block without its opening bracket", "AQUARIUM \"a\" 768 CRAB 5 0 0 } CRAB 6 0 0", "a", "crab(5,768,0)", 768},
        {"a square bracket closes too", "AQUARIUM \"a\" 768 [ CRAB 5 0 0 ] CRAB 6 0 0", "a", "crab(5,768,0)", 768},
        {"the file ends inside an entry", "AQUARIUM \"a\" 768 { CRAB 10", "a", "crab(10,768,0)", 768},
        {"the file ends before a name", "CRAB 1 0 0 AQUARIUM", "", "", 1100},
        {"a comma is a value", "AQUARIUM \"a\" 768 { CRAB 10, 0 0 }", "a", "crab(10,768,0)", 768},
        {"integers read as integers", "AQUARIUM \"a\" 768 { TAVRIL 1 0 0 1 2.5 CRAB 2.5 0 0 }", "a",
         "tavril(1,768,0) crab(2.5,768,0)", 768},
        {"depths stay in front of the eye", "AQUARIUM \"a\" 768 { CRAB 1 0 -5000 }", "a", "crab(1,1151.5,-767)", 768},
        {"a bare name may begin with a keyword", "AQUARIUM a 768 { CRAB 1 0 0 } AQUARIUM FISHY 768 { CRAB 2 0 0 }",
         "a", "crab(1,768,0)", 768},
    };
    for (const auto& c : cases) {
        // A load that finds no matching block leaves the global scale alone, so it is put back to
        // 1100 to keep the previous row's value from showing.
        gAquariumScale = 1100.0f;
        WriteScene(c.file);
        scene_.LoadAquarium(c.wanted);
        // No update has run, so the objects stand in file order, not depth order: the caustic at
        // 4000 is followed by the sun at -1000.
        EXPECT_EQ(Describe(scene_), c.objects) << c.what;
        EXPECT_EQ(gAquariumScale, c.scale) << c.what;
    }
}

TEST_F(SceneReader, AMissingFileLeavesTheSceneEmpty) {
    WriteScene("AQUARIUM \"a\" 768 { CRAB 1 0 0 FON \"rock\" 0 }");
    scene_.LoadAquarium("a");
    ASSERT_EQ(scene_.objects.Count(), 1);
    ASSERT_NE(scene_.background, nullptr);
    folder_.Write("aquariums.ovx", "");
    std::filesystem::remove(folder_.Path() / "aquariums.ovx");
    scene_.LoadAquarium("a");
    EXPECT_EQ(scene_.objects.Count(), 0);
    EXPECT_EQ(scene_.background, nullptr);
    // The failed load empties the scene but does not touch the scale, which keeps the 768 of the
    // first load.
    EXPECT_EQ(gAquariumScale, 768.0f);
}

TEST_F(SceneReader, TheBackgroundShowsTheWholeSurfaceFromItsOffset) {
    // "rock" is a 64 x 32 texture; a second FON replaces the first.
    WriteScene("AQUARIUM \"a\" 768 { FON \"flat\" 0 FON \"rock\" 12 FON \"undeclared\" 0 FON \"rock\" 12 }");
    scene_.LoadAquarium("a");
    ASSERT_NE(scene_.background, nullptr);
    const druxSprite& bg = *scene_.background;
    EXPECT_EQ(bg.Texture(), Texture("rock"));
    EXPECT_EQ(bg.srcX, 12.0f);
    // The width stays the full 64 although the source starts at 12, so the left texture coordinate
    // is 12 / 64 = 0.1875 while the quad still begins at x 0.
    EXPECT_EQ(bg.w, 64.0f);
    EXPECT_EQ(bg.h, 32.0f);
    EXPECT_EQ(bg.quad.blend, DRUX_BLENDBIT_ALPHABLEND);
    BeginFrame();
    scene_.Draw();
    const auto drawn = EndFrame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].v[0].x, 0.0f);
    EXPECT_EQ(drawn[0].v[2].x, 64.0f);
    EXPECT_EQ(drawn[0].v[2].y, 32.0f);
    EXPECT_FLOAT_EQ(drawn[0].v[0].u, 12.0f / 64.0f);
}

// In these rows a first letter t in either case turns the flip on and anything else leaves it off,
// 1 and yes included. With the empty word, the closing bracket stands where the flag would be.
TEST_F(SceneReader, FlipWordsAndOverLongNames) {
    const struct {
        const char* word;
        bool flipped;
    } words[] = {{"True", true}, {"true", true}, {"TRUE", true}, {"t", true},   {"false", false},
                 {"0", false},   {"yes", false}, {"1", false},   {"", false}};
    for (const auto& w : words) {
        WriteScene(std::string("AQUARIUM \"a\" 768 { STATIC \"rock\" 1 0 0 1 ") + w.word + " }");
        scene_.LoadAquarium("a");
        // The flag is written to the shared sprite, so it outlasts a load; the false row after t
        // shows that a load also clears it.
        EXPECT_EQ(gResMgr->SpriteByName("rock")->flipX, w.flipped) << "\"" << w.word << "\"";
    }

    const std::string longName = "rock" + std::string(200, 'x');
    WriteScene("AQUARIUM \"a\" 768 { STATIC \"" + longName + "\" 1 0 0 1 false CRAB 1 0 0 }");
    scene_.LoadAquarium("a");
    // All 204 characters have to be consumed although 63 are kept, or the leftover letters would
    // be taken for the values that follow the name.
    ASSERT_EQ(scene_.objects.Count(), 2) << "the entries after the long name are read as usual";
    ASSERT_NE(scene_.objects.Get(0)->Name(), nullptr);
    EXPECT_EQ(std::strlen(scene_.objects.Get(0)->Name()), 63u) << "cut to 63 characters";
    EXPECT_EQ(static_cast<StaticObj*>(scene_.objects.Get(0))->sprite, nullptr) << "no such sprite: no picture";
}

// A count of 0 makes one lone fish, a positive count a school, a negative one nothing, and 2.9 is
// cut to 2. The limit of 256 covers lone and schooling fish together: 250 + 1 leaves room for 5 of
// the last 9, hence 1 lone and 255 in schools.
TEST_F(SceneReader, FishComeAloneOrInSchoolsUpToALimit) {
    const struct {
        const char* entries;
        int lone, school;
    } cases[] = {
        {"FISH \"m\" 0", 1, 0},  {"FISH \"m\" 3", 0, 3},        {"FISH \"m\" -2", 0, 0},
        {"FISH \"m\" 2.9", 0, 2}, {"FISH \"m\" 0 FISH \"m\" 0", 2, 0}, {"FISH \"m\" 100000000", 0, 256},
        {"FISH \"m\" 250 FISH \"m\" 0 FISH \"m\" 9", 1, 255},
    };
    for (const auto& c : cases) {
        WriteScene(std::string("AQUARIUM \"a\" 768 { ") + c.entries + " }");
        scene_.LoadAquarium("a");
        int lone = 0, school = 0;
        for (AquaObj* o : scene_.objects) {
            ASSERT_EQ(o->Kind(), AQUA_KIND_FISH);
            (dynamic_cast<SmallFishObj*>(o) ? school : lone) += 1;
        }
        EXPECT_EQ(lone, c.lone) << c.entries;
        EXPECT_EQ(school, c.school) << c.entries;
    }
}

TEST_F(SceneReader, AFishModelNameKeepsFiftyNineCharactersBeforeItsEnding) {
    contentgen::KuxFileData model;
    model.frameCount = 77;
    const std::vector<uint8_t> bytes = contentgen::KuxFileBytes(model);
    const std::string name(70, 'f');
    // The file is stored under 59 letters plus .kux, so the 70-letter name finds it only if it is
    // cut at exactly that length; the 77 frames then show which model was read.
    folder_.Write(name.substr(0, 59) + ".kux", std::string(bytes.begin(), bytes.end()));
    WriteScene("AQUARIUM \"a\" 768 { FISH \"" + name + "\" 0 }");
    scene_.LoadAquarium("a");
    ASSERT_EQ(scene_.objects.Count(), 1);
    EXPECT_EQ(static_cast<FishObj*>(scene_.objects.Get(0))->model->GetFrameCount(), 77) << "the cut name was loaded";
}

TEST_F(SceneReader, NotANumberDepthsStillSort) {
    WriteScene("AQUARIUM \"a\" 768 { CRAB 1 0 nan STATIC \"rock\" 1 0 5 1 f CRAB 2 0 NAN CRAB 3 0 9 }");
    scene_.LoadAquarium("a");
    ASSERT_EQ(scene_.objects.Count(), 4);
    for (int i = 0; i < 3; ++i) scene_.Update(0.02f);
    // Both NaN depths sort as infinitely far, so they lead the list, followed by 9 and 5. Three
    // updates check that sorting an already sorted list keeps this order.
    EXPECT_TRUE(std::isnan(scene_.objects.Get(0)->Position().z));
    EXPECT_TRUE(std::isnan(scene_.objects.Get(1)->Position().z));
    EXPECT_EQ(scene_.objects.Get(2)->Position().z, 9.0f);
    EXPECT_EQ(scene_.objects.Get(3)->Position().z, 5.0f);
    BeginFrame();
    scene_.Draw();
    EndFrame();
}

}  // namespace
