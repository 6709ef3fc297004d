// The generator's checks: content faults the game could never report at run
// time must stop the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tools/contentgen/GameFolder.h"
#include "tools/contentgen/content/Content.h"

using namespace contentgen;

namespace {

// The smallest content that passes: a main script with one sprite.
void Minimal(GameFolder& g) {
    // The fault cases below build on these names: they point sprites at "tex", declare it again,
    // or add a second a.png in another source. The sprite's w and h equal the 4 x 4 picture.
    g.AddPng(Source::Image, "a.png", Image(4, 4, 0xFFFFFFFF));
    ResourceScript& s = g.Script(Source::Script, kMainScript);
    s.Texture({"tex", "a.png"});
    SpriteDecl sp;
    sp.name = "sprite";
    sp.texture = "tex";
    sp.w = sp.h = 4;
    s.Sprite(sp);
}

// Matches on part of a message, so a case passes even when its spoiling causes further faults. An
// empty list gives false.
bool AnyFaultHas(const std::vector<std::string>& faults, const std::string& part) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(part) != f.npos; });
}

// Puts each fault on a line of its own for the failure output; an empty list still yields visible
// text.
std::string Joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    return all.empty() ? "(no fault)" : all;
}

}  // namespace

TEST(ContentCheck, SampleGameIsClean) {
    GameFolder game;
    std::string error;
    // Stops here on failure, because faults of a half-built game would say nothing about the
    // finished content.
    ASSERT_TRUE(BuildGameContent(game, &error)) << error;
    const auto faults = game.Check();
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(ContentCheck, MinimalIsClean) {
    GameFolder g;
    Minimal(g);
    EXPECT_TRUE(g.Check().empty()) << Joined(g.Check());
}

// Each case takes the passing minimal content, spoils it in one way and looks for the fault that
// belongs to it. The spoiling relies on Script() handing back the script Minimal() already filled,
// or "tex" could not be declared twice.
TEST(ContentCheck, FaultsAreFound) {
    struct Case {
        const char* what;
        std::function<void(GameFolder&)> spoil;
        const char* expected;  // part of the fault message
    };
    // Limits are tried just past the edge: a name of 32 letters against a field that holds 31, and
    // a script with no text at all, which has no final line feed either.
    const Case cases[] = {
        {"hash collision of two sprites",
         [](GameFolder& g) {
             // The expected text names the sprite declared first, so the order of the two
             // declarations matters here.
             SpriteDecl a;
             a.texture = "tex";
             a.name = "QMgPXuIi";  // these two share their 32-bit hash
             g.Script(Source::Script, kMainScript).Sprite(a);
             a.name = "fBWYhIbE";
             g.Script(Source::Script, kMainScript).Sprite(a);
         },
         "has the same hash as \"QMgPXuIi\""},
        {"name declared twice",
         [](GameFolder& g) { g.Script(Source::Script, kMainScript).Texture({"tex", "a.png"}); }, "declared twice"},
        {"upper-case file name",
         [](GameFolder& g) {
             // The file is both added and declared under the same spelling, so it is not missing
             // and the capital letter is what is wrong with it.
             g.AddPng(Source::Image, "Big.png", Image(1, 1));
             g.Script(Source::Script, kMainScript).Texture({"big", "Big.png"});
         },
         "lower case"},
        {"text file without final line feed", [](GameFolder& g) { g.AddText(Source::Data, "x.txt", "abc"); },
         "must end in a line feed"},
        {"script text without final line feed", [](GameFolder& g) { g.AddText(Source::Script, "y.zev", ""); },
         "must end in a line feed"},
        {"quote inside a name",
         [](GameFolder& g) { g.Script(Source::Script, kMainScript).Texture({"a\"b", "a.png"}); }, "holds a quote"},
        {"line break inside a text",
         [](GameFolder& g) { g.Script(Source::Lang, "t.zev").Text("k", "one\ntwo"); }, "line break"},
        {"name longer than its field",
         [](GameFolder& g) { g.Script(Source::Script, kMainScript).Texture({std::string(32, 'n'), "a.png"}); },
         "longer than 31"},
        {"missing file",
         [](GameFolder& g) { g.Script(Source::Script, kMainScript).Sound({"snd", "nothere.wav"}); },
         "nothere.wav is not generated"},
        {"missing font page",
         [](GameFolder& g) {
             // The font file is there, though empty, so the missing-file fault does not apply. The
             // page's name comes from the font's: f.fnt needs f.png.
             g.AddFile(Source::Font, "f.fnt", {});
             g.Script(Source::Script, kMainScript).Font({"f", "f.fnt"});
         },
         "font page f.png is missing"},
        {"undeclared texture",
         [](GameFolder& g) {
             SpriteDecl s;
             s.name = "orphan";
             s.texture = "nosuch";
             g.Script(Source::Script, kMainScript).Sprite(s);
         },
         "undeclared texture \"nosuch\""},
        {"missing include", [](GameFolder& g) { g.Script(Source::Script, kMainScript).Include("gone.zev"); },
         "missing script gone.zev"},
        {"one file name in two sources", [](GameFolder& g) { g.AddPng(Source::Data, "a.png", Image(1, 1)); },
         "in two sources"},
        {"frame pictures out of order",
         [](GameFolder& g) {
             // Index 2 is the highest used, so three pictures are the right number; the fault is
             // that the frames go from 0 to 2 and pass over 1.
             ZotAnimation a;
             a.pictureBase = "z";
             a.frames = {{0}, {2}};
             g.AddZot(Source::Data, "z.zot", a, {Image(1, 1), Image(1, 1), Image(1, 1)});
         },
         "in order 0, 1, 2"},
        {"frame pictures missing",
         [](GameFolder& g) {
             // The reverse of the case above: 0, 1 is a proper order, but it needs two pictures
             // and one is given.
             ZotAnimation a;
             a.pictureBase = "z";
             a.frames = {{0}, {1}};
             g.AddZot(Source::Data, "z.zot", a, {Image(1, 1)});
         },
         "use 2 pictures, 1 are given"},
        {"animation without frames",
         [](GameFolder& g) {
             // The texture is a declared one, which leaves the frame count of 0 as the fault.
             AnimationDecl a;
             a.name = "still";
             a.texture = "tex";
             a.frames = 0;
             g.Script(Source::Script, kMainScript).Animation(a);
         },
         "fewer than one frame"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the faults of one from showing up in the next.
        GameFolder g;
        Minimal(g);
        c.spoil(g);
        const auto faults = g.Check();
        EXPECT_TRUE(AnyFaultHas(faults, c.expected)) << c.what << ": expected a fault with \"" << c.expected
                                                      << "\", got:\n" << Joined(faults);
    }
}

TEST(ContentCheck, SameNameOfTwoKindsIsFine) {
    GameFolder g;
    Minimal(g);
    // The frame count keeps its default, which has to be at least one for this to pass.
    AnimationDecl a;
    a.name = "sprite";  // a SPRITE of this name exists: kinds are looked up apart
    a.texture = "tex";
    g.Script(Source::Script, kMainScript).Animation(a);
    EXPECT_TRUE(g.Check().empty()) << Joined(g.Check());
}

TEST(ContentCheck, MissingMainScript) {
    GameFolder g;
    // The folder holds another script, so it is not simply empty: the check must ask for the main
    // script by name.
    g.Script(Source::Script, "other.zev").Comment("nothing");
    EXPECT_TRUE(AnyFaultHas(g.Check(), "main script")) << Joined(g.Check());
}
