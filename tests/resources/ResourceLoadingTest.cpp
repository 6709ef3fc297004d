// Lookups load lazily; failed loads are retried by lookups but not by the
// loading screen's preload; groups are preloaded and released.
#include "ResourceFixture.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "tools/contentgen/Audio.h"

namespace {

class ResourceLoading : public ResourceTest {
protected:
    void SetUp() override {
        // One short sweep is encoded twice, as WAV for the sound entries and as Ogg Vorbis for the
        // music entries.
        contentgen::Pcm pcm = contentgen::Sweep(400, 800, 0.05f, contentgen::Wave::Sine, 0.5f, 22050);
        wav_ = contentgen::EncodeWav16(pcm);
        std::string error;
        ASSERT_TRUE(contentgen::EncodeVorbis(pcm, 0.1f, &ogg_, &error)) << error;
    }
    std::vector<uint8_t> wav_, ogg_;
};

TEST_F(ResourceLoading, UndeclaredNamesGiveNothing) {
    druxResMgr mgr;
    EXPECT_EQ(mgr.TextureByName("x"), nullptr);
    EXPECT_EQ(mgr.SpriteByName("x"), nullptr);
    EXPECT_EQ(mgr.AnimationByName("x"), nullptr);
    EXPECT_EQ(mgr.ZOTByName("x"), nullptr);
    EXPECT_EQ(mgr.FontByName("x"), nullptr);
    // Sounds and music are numbers, so 0 stands for nothing. A missing text is an empty string and
    // not null, so it can be used without a check.
    EXPECT_EQ(mgr.SoundByName("x"), 0);
    EXPECT_EQ(mgr.MusicByName("x"), 0);
    EXPECT_STREQ(mgr.TextByName("x"), "");
    EXPECT_EQ(mgr.SpriteByName(nullptr), nullptr);
}

TEST_F(ResourceLoading, LookupsLoadOnFirstUse) {
    Write("pop.wav", wav_);
    Write("tune.ogg", ogg_);
    Write("s.zev", "SOUND pop { FILENAME = \"pop.wav\" }\nMUSIC tune { FILENAME = \"tune.ogg\" }\n"
                   "SPRITE lone { TEXTURE = \"undeclared\" RECT = 0, 0, 8, 8 }\nZOT z { FILENAME = \"none.zot\" }\n"
                   "FONT f { FILENAME = \"none.fnt\" SCALE = 2 }\n");
    // The constructor reads the script and declares its entries, but opens none of the files they
    // name.
    druxResMgr mgr("s.zev");
    for (int i = 0; i < mgr.Count(); ++i) EXPECT_FALSE(mgr.Entry(i)->Loaded()) << "entry " << i;

    const int sound = mgr.SoundByName("pop");
    EXPECT_NE(sound, 0);
    // The second lookup has to return the same handle, not load the file again.
    EXPECT_EQ(mgr.SoundByName("pop"), sound) << "loaded once";
    EXPECT_NE(mgr.MusicByName("tune"), 0);

    // Objects are made even when their files are missing.
    druxSprite* lone = mgr.SpriteByName("lone");
    ASSERT_NE(lone, nullptr);
    EXPECT_TRUE(IsNoTexture(lone->Texture()));
    ASSERT_NE(mgr.ZOTByName("z"), nullptr);
    EXPECT_EQ(mgr.ZOTByName("z")->play.frameCount, 0);
    druxBitmapFont* font = mgr.FontByName("f");
    ASSERT_NE(font, nullptr);
    // The scale comes from the script, so it is set even though the font file is missing. Without
    // glyphs any text measures 0.
    EXPECT_EQ(font->scale, 2.0f);
    EXPECT_EQ(font->TextWidth("abc", true), 0.0f);
}

TEST_F(ResourceLoading, FailedLoadsRetryOnLookupNotOnPreload) {
    Write("s.zev", "MUSIC late { FILENAME = \"late.ogg\" }\nTEXT t x\n");
    druxResMgr mgr("s.zev");
    // -1 stands for all groups. The result says that an entry was tried, not that it loaded, so a
    // loop on PreloadNext moves past a failure and still comes to an end.
    EXPECT_TRUE(mgr.PreloadNext(-1)) << "the music entry is tried";
    EXPECT_FALSE(mgr.Entry(0)->Loaded());
    EXPECT_FALSE(mgr.PreloadNext(-1)) << "a failed entry is not tried again; texts are loaded already";
    EXPECT_EQ(mgr.MusicByName("late"), 0);
    // The file appears only now, after both a preload and a lookup have failed.
    Write("late.ogg", ogg_);
    EXPECT_NE(mgr.MusicByName("late"), 0) << "a lookup tries again";
}

TEST_F(ResourceLoading, PreloadAndReleaseByGroup) {
    Write("pop.wav", wav_);
    // Groups 1 and 3 alternate and e names none, so a group's entries are not neighbours in the
    // list.
    Write("s.zev",
          "SOUND a, 1 { FILENAME = \"pop.wav\" }\nSOUND b, 3 { FILENAME = \"pop.wav\" }\n"
          "SOUND c, 1 { FILENAME = \"pop.wav\" }\nSOUND d, 3 { FILENAME = \"pop.wav\" }\nSOUND e { FILENAME = \"pop.wav\" }\n");
    druxResMgr mgr("s.zev");
    // Writes the name of each loaded entry and a dash for the others, in script order, so "-b-d-"
    // means that only b and d are loaded.
    auto loaded = [&] {
        std::string s;
        for (int i = 0; i < mgr.Count(); ++i) s += mgr.Entry(i)->Loaded() ? mgr.Entry(i)->name : "-";
        return s;
    };
    // Each call loads one entry, in script order: b, then d, and then there is nothing left in
    // group 3.
    EXPECT_TRUE(mgr.PreloadNext(3));
    EXPECT_EQ(loaded(), "-b---");
    EXPECT_TRUE(mgr.PreloadNext(3));
    EXPECT_FALSE(mgr.PreloadNext(3));
    EXPECT_EQ(loaded(), "-b-d-");
    while (mgr.PreloadNext(-1)) {
    }
    EXPECT_EQ(loaded(), "abcde");

    // With true the entries stay declared and only their data goes, so the count is still 5.
    mgr.ReleaseGroup(3, true);
    EXPECT_EQ(loaded(), "a-c-e");
    EXPECT_EQ(mgr.Count(), 5);
    // One call loads one entry again, and b comes before d.
    EXPECT_TRUE(mgr.PreloadNext(-1)) << "released entries can be preloaded again";
    EXPECT_EQ(loaded(), "abc-e");

    // With false the entries themselves are deleted: a and c go, leaving b, d and e.
    mgr.ReleaseGroup(1, false);
    ASSERT_EQ(mgr.Count(), 3);
    EXPECT_EQ(mgr.SoundByName("a"), 0) << "deleted entries are gone";
    // d has moved from index 3 to 1, so a lookup must not rely on positions from before the
    // removal. It was also unloaded by the first release, so this loads it again.
    EXPECT_NE(mgr.SoundByName("d"), 0) << "the others are still found after the removal";
    EXPECT_NE(mgr.SoundByName("e"), 0);
    mgr.ReleaseGroup(-1, false);
    EXPECT_EQ(mgr.Count(), 0);
    EXPECT_EQ(mgr.SoundByName("e"), 0);
}

TEST_F(ResourceLoading, ReleasedTextsReadEmpty) {
    Write("s.zev", "TEXT hello \"Hello\"\n");
    druxResMgr mgr("s.zev");
    EXPECT_STREQ(mgr.TextByName("hello"), "Hello");
    // The entry is kept but its string is dropped. A lookup does not bring it back, as it would
    // for a sound.
    mgr.ReleaseGroup(-1, true);
    EXPECT_STREQ(mgr.TextByName("hello"), "") << "never null";
}

TEST_F(ResourceLoading, SpritesAndAnimationsTakeTheirEntryFields) {
    // Both entries carry the same fields, so one set of checks fits both. FRAMES and MODE on the
    // animation must not disturb the others.
    Write("s.zev", "SPRITE s { RECT = 0, 0, 10, 20 HOTSPOT = 3, 4 COLOR = \"80112233\" ZORDER = 0.25 BLEND = COLORADD "
                   "FLIP = true, true }\n"
                   "ANIMATION a { RECT = 0, 0, 10, 20 HOTSPOT = 3, 4 COLOR = \"80112233\" ZORDER = 0.25 BLEND = COLORADD "
                   "FLIP = true, true FRAMES = 2 MODE = REV }\n");
    druxResMgr mgr("s.zev");
    // An animation is used as a sprite here, so a single loop can check the two.
    druxSprite* const made[] = {mgr.SpriteByName("s"), mgr.AnimationByName("a")};
    for (druxSprite* sp : made) {
        ASSERT_NE(sp, nullptr);
        EXPECT_EQ(sp->hotX, 3.0f) << "flips from a script leave the hot spot as given";
        EXPECT_EQ(sp->hotY, 4.0f);
        EXPECT_FALSE(sp->flipHotSpot);
        EXPECT_TRUE(sp->flipX && sp->flipY) << "an animation's mode keeps its flips";
        EXPECT_EQ(sp->quad.blend, DRUX_BLENDBIT_COLORADD);
        for (const VertexRecord& v : sp->quad.v) {
            EXPECT_EQ(v.colour, 0x80112233u);
            EXPECT_EQ(v.z, 0.25f);
        }
        // Both flips: corner 0 shows the source rectangle's bottom-right.
        EXPECT_EQ(sp->quad.v[0].u, 10.0f);
        EXPECT_EQ(sp->quad.v[0].v, 20.0f);
    }
}

TEST_F(ResourceLoading, ScriptAnimationsWithoutModePlayOnce) {
    Write("s.zev", "ANIMATION a { RECT = 0, 0, 4, 4 FRAMES = 3 FPS = 10 }\n"
                   "ANIMATION b { RECT = 0, 0, 4, 4 FRAMES = 0 FPS = -5 MODE = REV }\n");
    druxResMgr mgr("s.zev");
    druxAnimation* a = mgr.AnimationByName("a");
    ASSERT_NE(a, nullptr);
    // Without MODE the animation gets mode 0, which plays once.
    EXPECT_EQ(a->play.mode, 0);
    EXPECT_EQ(a->quad.v[0].z, 0.0f) << "script sprites lie at z 0";
    druxAnimation* b = mgr.AnimationByName("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->play.frameCount, 1) << "FRAMES 0 gives one frame";
    b->StartPlaying();
    b->Advance(100.0f);
    EXPECT_EQ(b->play.currentFrame, 0) << "a negative frame rate never steps";
}

}  // namespace

#include "tools/contentgen/content/Content.h"

namespace {

// The generated sample folder, mounted as the game mounts it.
TEST_F(ResourceLoading, GeneratedGameFolderReads) {
    contentgen::GameFolder game;
    std::string error;
    ASSERT_TRUE(contentgen::BuildGameContent(game, &error)) << error;
    ASSERT_TRUE(game.Write(root(), &error)) << error;
    // A plain file, not a folder, so the texts can only be found by mounting the archive.
    EXPECT_TRUE(std::filesystem::is_regular_file(root() / "lang")) << "the texts ship as an archive";

    // Takes away the fixture's own mount, so files are found only through what the manager mounts
    // next.
    drux().UnmountAllSources();
    druxResMgr mgr;
    // The names below are relative and lead to the scratch folder because the fixture made it the
    // current one.
    mgr.MountLocal(nullptr);
    for (const char* s : {"data", "sound", "script", "levels", "image", "lang", "font", "fsdata"}) mgr.MountLocal(s);
    int size = 0;
    unsigned char* texts = drux().ReadWholeFile("texts.zev", &size);
    ASSERT_NE(texts, nullptr) << "texts.zev from the archive";
    // Checking the last byte as well as the pointer shows that the reported size reaches the end
    // of the text.
    EXPECT_EQ(texts[size - 1], '\n');
    // The buffer is the caller's to give back, through the engine that allocated it.
    drux().FreeFileData(texts);

    mgr.LoadScript(contentgen::kMainScript);
    EXPECT_NE(mgr.AnimationByName("mainCursor"), nullptr);
    EXPECT_NE(mgr.SpriteByName("guiLeftEar"), nullptr);
    EXPECT_NE(mgr.SpriteByName("guiRightEar"), nullptr);
    EXPECT_NE(mgr.MusicByName("menu"), 0);
    EXPECT_NE(mgr.MusicByName("about"), 0);
    EXPECT_EQ(mgr.AnimationByName("mainCursor")->play.frameCount, 8);
    // The right ear is flipped by its script entry.
    EXPECT_TRUE(mgr.SpriteByName("guiRightEar")->flipX);
}

}  // namespace
