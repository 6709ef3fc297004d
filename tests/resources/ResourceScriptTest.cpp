// Resource scripts read into entries: every kind with its keys and
// defaults, groups, word lists, texts, includes and malformed input.
#include <cstring>

#include "ResourceFixture.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/ResNameHash.h"
#include "engine/resources/druxResMgr.h"

namespace {

// Tests in this fixture write scripts with the inherited Write, read them through a druxResMgr of
// their own and then check its entries and lookups by name.
class ResourceScript : public ResourceTest {
protected:
    // Reads the script text (a line feed is added: the tokenizer never
    // reads a buffer's last byte).
    void Load(druxResMgr& mgr, const std::string& text, const char* name = "test.zev") {
        Write(name, text + "\n");
        mgr.LoadScript(name);
    }
    // Returns the first entry whose kind and stored name both match, or nullptr. The cast is
    // unchecked, so T must be the entry type that belongs to kind. Names are compared as stored,
    // after any cutting, so a name over 31 characters is not found here.
    template <typename T>
    T* EntryOf(druxResMgr& mgr, int kind, const char* name) {
        for (int i = 0; i < mgr.Count(); ++i)
            if (mgr.Entry(i)->kind == kind && std::strcmp(mgr.Entry(i)->name, name) == 0)
                return static_cast<T*>(mgr.Entry(i));
        return nullptr;
    }
};

TEST(ResNameHashTest, SignedBytesAndWrapAround) {
    EXPECT_EQ(ResNameHash(""), 0);
    EXPECT_EQ(ResNameHash("a"), 97);
    // Each step multiplies the running value by 65599 and adds the next byte, starting from 0. For
    // "abc" that is 97, then 6363201, then 417419622498, which wraps in 32 bits to 807794786.
    EXPECT_EQ(uint32_t(ResNameHash("abc")), uint32_t((97u * 65599u + 98u) * 65599u + 99u));
    // 0xC0 is 192, read as a signed byte 192 - 256 = -64, which is 0xFFFFFFC0 in 32 bits.
    EXPECT_EQ(uint32_t(ResNameHash("\xC0")), 0xFFFFFFC0u) << "bytes above 0x7F count as negative";
    // Equal hashes therefore do not prove that two names are equal.
    EXPECT_EQ(ResNameHash("QMgPXuIi"), ResNameHash("fBWYhIbE")) << "a known collision";
}

TEST_F(ResourceScript, DefaultsOfEveryKind) {
    druxResMgr mgr;
    Load(mgr,
         "TEXTURE t { }\nSPRITE s { }\nANIMATION a { }\nZOT z { }\nFONT f { }\nSOUND snd { }\nMUSIC m { }\n"
         "TEXT k v");
    ASSERT_EQ(mgr.Count(), 8);
    // In the order of the script above, because entry i is checked against kinds[i].
    const int kinds[] = {RESKIND_TEXTURE, RESKIND_SPRITE, RESKIND_ANIMATION, RESKIND_ZOT,
                         RESKIND_FONT,    RESKIND_SOUND,  RESKIND_MUSIC,     RESKIND_TEXT};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(mgr.Entry(i)->kind, kinds[i]) << "entry " << i;
        EXPECT_EQ(mgr.Entry(i)->group, 0) << "entry " << i;
        EXPECT_EQ(mgr.Entry(i)->hash, ResNameHash(mgr.Entry(i)->name)) << "entry " << i;
        EXPECT_EQ(mgr.Entry(i)->Loaded(), kinds[i] == RESKIND_TEXT) << "entry " << i << ": only texts load at once";
    }
    auto* t = EntryOf<RES_TEXTURE>(mgr, RESKIND_TEXTURE, "t");
    EXPECT_FALSE(t->mipmap);
    EXPECT_STREQ(t->fileName, "");
    auto* s = EntryOf<RES_SPRITE>(mgr, RESKIND_SPRITE, "s");
    // 2 is the ALPHABLEND bit alone, as the sums in WordLists show.
    EXPECT_EQ(s->f.blend, 2);
    EXPECT_EQ(s->f.colour, 0xFFFFFFFFu);
    EXPECT_EQ(s->f.z, 0.0f);
    EXPECT_FALSE(s->f.flipX || s->f.flipY);
    auto* a = EntryOf<RES_ANIMATION>(mgr, RESKIND_ANIMATION, "a");
    EXPECT_EQ(a->frames, 1);
    EXPECT_EQ(a->fps, 0.0f);
    EXPECT_EQ(a->mode, 0);
    auto* f = EntryOf<RES_FONT>(mgr, RESKIND_FONT, "f");
    EXPECT_EQ(f->blend, 2);
    EXPECT_EQ(f->scale, 1.0f);
    EXPECT_EQ(f->rotation, 0.0f);
    EXPECT_EQ(f->tracking, 0.0f);
}

TEST_F(ResourceScript, KeysOfEveryKind) {
    druxResMgr mgr;
    Load(mgr, R"(
// comments and stray words are skipped
TEXTURE "tex" { FILENAME = "Pics/a.png" MIPMAP = true }
SPRITE "spr" {
    TEXTURE = "tex"
    RECT = 1, 2.5, 30, 40
    HOTSPOT = -3, 4
    ZORDER = 0.25
    BLEND = COLORADD, ZWRITE
    COLOR = "80FF00FF"
    FLIP = true, false
    FRAMES = 9   // a key of another kind: skipped
}
ANIMATION "ani" { TEXTURE = "tex" RECT = 0, 0, 16, 8 FRAMES = 12 FPS = 24.5 MODE = LOOP, PINGPONG FLIP = false, TRUE }
ZOT "zot" { FILENAME = "anim.zot" }
FONT "fnt" { FILENAME = "f.fnt" SCALE = 1.5 TRACK = 2 ROT = 0.5 ZORDER = 0.75 COLOR = FF102030 BLEND = ALPHABLEND }
SOUND "snd" { FILENAME = "pop.wav" }
MUSIC "mus" { FILENAME = "tune.ogg" RECT = 1, 2, 3, 4 }
)");
    // Seven blocks give seven entries: neither the comment line nor the foreign keys FRAMES and
    // RECT declare anything or end a block early.
    ASSERT_EQ(mgr.Count(), 7);
    auto* t = EntryOf<RES_TEXTURE>(mgr, RESKIND_TEXTURE, "tex");
    EXPECT_STREQ(t->fileName, "Pics/a.png");
    EXPECT_TRUE(t->mipmap);
    auto* s = EntryOf<RES_SPRITE>(mgr, RESKIND_SPRITE, "spr");
    EXPECT_STREQ(s->texture, "tex");
    EXPECT_EQ(s->f.x, 1.0f);
    EXPECT_EQ(s->f.y, 2.5f);
    EXPECT_EQ(s->f.w, 30.0f);
    EXPECT_EQ(s->f.h, 40.0f);
    EXPECT_EQ(s->f.hotX, -3.0f);
    EXPECT_EQ(s->f.hotY, 4.0f);
    EXPECT_EQ(s->f.z, 0.25f);
    // A list in the script replaces the default blend instead of adding to it: the default bit 2
    // is gone here.
    EXPECT_EQ(s->f.blend, DRUX_BLENDBIT_COLORADD | DRUX_BLENDBIT_ZWRITE);
    EXPECT_EQ(s->f.colour, 0x80FF00FFu);
    EXPECT_TRUE(s->f.flipX);
    EXPECT_FALSE(s->f.flipY);
    auto* a = EntryOf<RES_ANIMATION>(mgr, RESKIND_ANIMATION, "ani");
    EXPECT_EQ(a->frames, 12);
    EXPECT_EQ(a->fps, 24.5f);
    EXPECT_EQ(a->mode, PLAY_LOOP | PLAY_PINGPONG);
    EXPECT_FALSE(a->f.flipX);
    // Written TRUE in the script and true in the sprite above: letter case does not matter for
    // this word.
    EXPECT_TRUE(a->f.flipY);
    EXPECT_EQ(a->f.w, 16.0f);
    EXPECT_STREQ(EntryOf<RES_ZOT>(mgr, RESKIND_ZOT, "zot")->fileName, "anim.zot");
    auto* f = EntryOf<RES_FONT>(mgr, RESKIND_FONT, "fnt");
    EXPECT_STREQ(f->fileName, "f.fnt");
    EXPECT_EQ(f->scale, 1.5f);
    EXPECT_EQ(f->tracking, 2.0f);
    EXPECT_EQ(f->rotation, 0.5f);
    EXPECT_EQ(f->z, 0.75f);
    // Given without quotes, while the sprite's colour is quoted: both forms are read as
    // hexadecimal.
    EXPECT_EQ(f->colour, 0xFF102030u);
    EXPECT_EQ(f->blend, DRUX_BLENDBIT_ALPHABLEND);
    EXPECT_STREQ(EntryOf<RES_SOUND>(mgr, RESKIND_SOUND, "snd")->fileName, "pop.wav");
    EXPECT_STREQ(EntryOf<RES_MUSIC>(mgr, RESKIND_MUSIC, "mus")->fileName, "tune.ogg");
}

TEST_F(ResourceScript, WordLists) {
    struct Case {
        const char* value;
        bool blend;
        int expected;
    };
    // Words act from left to right on a value that starts at 0. In the third case ALPHABLEND gives
    // 2, COLORADD 3, ZWRITE 7, NOZWRITE 3, and ALPHAADD clears the 2 to leave 1. In the mode lists
    // REV is 1, PINGPONG 2 and LOOP 4, so REV, LOOP, NOLOOP runs 1, 5, 1.
    const Case cases[] = {
        {"ALPHABLEND, ZWRITE", true, 6},
        {"COLORADD", true, 1},
        {"ALPHABLEND, COLORADD, ZWRITE, NOZWRITE, ALPHAADD", true, 1},
        {"COLORADD, COLORMUL", true, 0},
        {"ZWRITE, SOMETHING", true, 4},  // unknown words are ignored
        {"LOOP, PINGPONG", false, 6},
        {"REV, FWD", false, 0},
        {"REV, LOOP, NOLOOP", false, 1},
        {"PINGPONG, NOPINGPONG, LOOP", false, 4},
    };
    for (const Case& c : cases) {
        // A fresh manager for each case: EntryOf returns the first match, so a shared one would
        // keep answering with the first case's entry.
        druxResMgr mgr;
        // The key after the list must still be read: the list pushes back
        // the token that ended it.
        Load(mgr, std::string("ANIMATION a { ") + (c.blend ? "BLEND = " : "MODE = ") + c.value + " FRAMES = 7 }");
        auto* a = EntryOf<RES_ANIMATION>(mgr, RESKIND_ANIMATION, "a");
        ASSERT_NE(a, nullptr) << c.value;
        EXPECT_EQ(c.blend ? a->f.blend : a->mode, c.expected) << c.value;
        EXPECT_EQ(a->frames, 7) << c.value << ": the key after the list was lost";
    }
}

TEST_F(ResourceScript, Texts) {
    struct Case {
        const char* source;
        const char* expected;
    };
    // The sources are raw strings, so \n in them is a backslash and an n. That pair turns into a
    // blank and a line feed, while an n alone stays. A backslash before the closing quote does not
    // escape it, so that text is a single backslash.
    const Case cases[] = {
        {R"("one\ntwo")", "one \ntwo"},
        {R"("a\n\nb")", "a \n \nb"},
        {R"("")", ""},
        {R"("n")", "n"},
        {R"("\")", "\\"},
        {R"("ends\n")", "ends \n"},
        {"word", "word"},
    };
    for (const Case& c : cases) {
        druxResMgr mgr;
        Load(mgr, std::string("TEXT \"key\" ") + c.source);
        EXPECT_STREQ(mgr.TextByName("key"), c.expected) << c.source;
    }
    druxResMgr mgr;
    // A missing or null key gives an empty string and not a null pointer, so a lookup cannot tell
    // a missing text from an empty one.
    EXPECT_STREQ(mgr.TextByName("nothing"), "");
    EXPECT_STREQ(mgr.TextByName(nullptr), "");
}

TEST_F(ResourceScript, GroupsAndTheTokenAfterTheName) {
    druxResMgr mgr;
    // The token after a name is taken whatever it is: a comma announces a group number, an opening
    // brace starts the block, and junk stands in for the brace, so the keys after it are still
    // read as the block of c.
    Load(mgr, "SOUND a, 3 { FILENAME = \"a.wav\" }\nSOUND b [ FILENAME = \"b.wav\" ]\nSOUND c junk FILENAME = \"c.wav\" }");
    ASSERT_EQ(mgr.Count(), 3);
    EXPECT_EQ(mgr.Entry(0)->group, 3);
    EXPECT_EQ(mgr.Entry(1)->group, 0);
    EXPECT_STREQ(static_cast<RES_SOUND*>(mgr.Entry(1))->fileName, "b.wav") << "[ ] braces a block too";
    EXPECT_STREQ(static_cast<RES_SOUND*>(mgr.Entry(2))->fileName, "c.wav") << "any token after the name is dropped";
}

TEST_F(ResourceScript, FirstDeclaredNameWinsAndKindsAreApart) {
    druxResMgr mgr;
    Load(mgr, "TEXT k first\nTEXT k second\nSPRITE x { RECT = 0, 0, 1, 1 }\nANIMATION x { RECT = 0, 0, 2, 2 }\n"
              "SPRITE x { RECT = 0, 0, 3, 3 }");
    EXPECT_STREQ(mgr.TextByName("k"), "first");
    druxSprite* s = mgr.SpriteByName("x");
    druxAnimation* a = mgr.AnimationByName("x");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(a, nullptr);
    // The cast to the base type is needed to compare the two pointers. The kinds have separate
    // names, so sprite x and animation x are different objects.
    EXPECT_NE(static_cast<druxSprite*>(a), s);
    // 1 and not 3: the later sprite x neither replaces nor changes the first one.
    EXPECT_EQ(s->w, 1.0f);
    EXPECT_EQ(a->w, 2.0f);
    EXPECT_EQ(mgr.SpriteByName("x"), s) << "one object per entry, shared";
}

TEST_F(ResourceScript, IncludesAreReadDepthFirst) {
    // Included files must be on disk before Load, which reads them while it works through the
    // outer script.
    Write("inner.zev", "TEXT b 2\n");
    Write("middle.zev", "TEXT a 1\nINCLUDE \"inner.zev\"\nTEXT c 3\n");
    druxResMgr mgr;
    Load(mgr, "TEXT start 0\nINCLUDE \"middle.zev\"\nTEXT end 4");
    ASSERT_EQ(mgr.Count(), 5);
    // An include puts its entries where it stands, and the outer script goes on after it: c
    // follows b, and end follows c.
    const char* order[] = {"start", "a", "b", "c", "end"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(mgr.Entry(i)->name, order[i]) << "entry " << i;
}

TEST_F(ResourceScript, IncludeCyclesEnd) {
    // A script including itself (in another spelling) and a loop of two.
    Write("self.zev", "TEXT s 1\nINCLUDE \"SELF.zev\"\nTEXT t 2\n");
    Write("ping.zev", "TEXT ping 1\nINCLUDE \"pong.zev\"\n");
    Write("pong.zev", "TEXT pong 1\nINCLUDE \"ping.zev\"\n");
    druxResMgr mgr;
    mgr.LoadScript("self.zev");
    mgr.LoadScript("ping.zev");
    // self.zev gives s and t, its inner include adding nothing; ping.zev gives ping and pong,
    // where the include back to ping is skipped.
    ASSERT_EQ(mgr.Count(), 4);
    EXPECT_STREQ(mgr.Entry(1)->name, "t");
    EXPECT_STREQ(mgr.Entry(3)->name, "pong");
    // Read again later, a script is declared again: only nesting is cut.
    mgr.LoadScript("pong.zev");
    // Four entries plus pong and ping once more. Repeated names are kept as entries of their own,
    // even though a lookup by name answers with the first.
    EXPECT_EQ(mgr.Count(), 6);
}

TEST_F(ResourceScript, DeepIncludeChainsAreCapped) {
    // Every file declares one text and includes the next, so the entry count equals the number of
    // files read. Keep the 40 above kMaxIncludeDepth: with a higher cap the chain would run out
    // first and the count would stop at 40.
    for (int i = 0; i < 40; ++i)
        Write("d" + std::to_string(i) + ".zev", "TEXT k" + std::to_string(i) + " x\nINCLUDE \"d" +
                                                    std::to_string(i + 1) + ".zev\"\n");
    druxResMgr mgr;
    mgr.LoadScript("d0.zev");
    EXPECT_EQ(mgr.Count(), druxResMgr::kMaxIncludeDepth);
}

TEST_F(ResourceScript, LongValuesAreCutButNamesHashWhole) {
    const std::string longName(40, 'n');
    const std::string longFile(80, 'f');
    druxResMgr mgr;
    Load(mgr, "SOUND \"" + longName + "\" { FILENAME = \"" + longFile + "\" }\nSPRITE s { TEXTURE = \"" + longFile +
                  "\" }\nTEXT \"" + longName + "\" \"" + std::string(1100, 'v') + "\"");
    ASSERT_EQ(mgr.Count(), 3);
    // Entries are fetched by index because EntryOf with the full name would miss the cut one. The
    // limits differ by field: a name or file name keeps 31 characters, a sprite's texture name 33
    // and a text 1023.
    EXPECT_EQ(std::strlen(mgr.Entry(0)->name), 31u);
    EXPECT_EQ(std::strlen(static_cast<RES_SOUND*>(mgr.Entry(0))->fileName), 31u);
    EXPECT_EQ(std::strlen(static_cast<RES_SPRITE*>(mgr.Entry(1))->texture), 33u);
    // The hash covers all 40 characters although only 31 are stored, so hashing the stored name
    // again gives another value.
    EXPECT_EQ(mgr.Entry(0)->hash, ResNameHash(longName));
    EXPECT_EQ(std::strlen(mgr.TextByName(longName.c_str())), 1023u) << "the full name finds the entry";
    EXPECT_STREQ(mgr.TextByName(longName.substr(0, 31).c_str()), "") << "the cut name does not";
}

TEST_F(ResourceScript, MalformedScriptsEndWithoutHarm) {
    // Scripts that stop at different points, numbers far out of range, and stray quotes or braces.
    const char* cases[] = {
        "SPRITE",  // nothing after the keyword
        "SPRITE s",
        "SPRITE s ,",
        "SPRITE s { RECT = 1, 2",
        "SPRITE s { BLEND = , , ,",
        "ANIMATION a { MODE = \"LOOP\" FRAMES",
        "TEXT",
        "TEXT k",
        "INCLUDE",
        "INCLUDE \"missing.zev\"",
        "FONT f { SCALE = 1e999999 ROT = -99999999999999999999999999999999999999999999 }",
        "ANIMATION a { FRAMES = 99999999999999999999 FPS = nan }",
        "\"unterminated string",
        "}}}]]]",
        "{",
    };
    for (const char* text : cases) {
        druxResMgr mgr;
        Load(mgr, text);
        SCOPED_TRACE(text);
        // Nothing is expected of the entries themselves: the case passes when reading the script
        // and loading whatever it declared both come to an end.
        for (int i = 0; i < mgr.Count(); ++i) mgr.LoadEntry(i);
    }
    // A missing closing brace ends the block at the end of the text.
    druxResMgr mgr;
    Load(mgr, "TEXT a 1\nSPRITE s { RECT = 1, 2, 3, 4");
    ASSERT_EQ(mgr.Count(), 2);
    // The height is the very last value of the text, so it must be stored even though no brace
    // follows.
    EXPECT_EQ(static_cast<RES_SPRITE*>(mgr.Entry(1))->f.h, 4.0f);
}

TEST_F(ResourceScript, EmptyAndMissingScriptsDeclareNothing) {
    // Written directly, since Load would add a line feed and the file would no longer be empty.
    Write("empty.zev", "");
    // This constructor reads the named script itself, so a missing file is covered here and a null
    // name below.
    druxResMgr mgr("missing.zev");
    mgr.LoadScript("empty.zev");
    mgr.LoadScript(nullptr);
    EXPECT_EQ(mgr.Count(), 0);
}

}  // namespace
