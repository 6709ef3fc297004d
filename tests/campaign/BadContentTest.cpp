// Damaged content never brings the game down. One file of every kind the
// game reads is cut short, has a byte flipped near its start, or is replaced
// by garbage of its own size; then the headless game goes through its
// start-up, the logo and loading screens, the main menu and one level on
// it. The game may refuse to start, leave a picture out or read a level as
// empty, but it never crashes, hangs or trips a sanitizer. Every case runs
// in a process of its own, as CTest runs each test.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameCopy.h"
#include "RoadApp.h"
#include "aquarium/cAquarium.h"
#include "engine/resources/druxMusicMgr.h"
#include "game/PlayerFiles.h"
#include "game/RecordLayout.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cGame.h"
#include "game/cjGame.h"
#include "launch/ScreenIds.h"

namespace {

enum class Damage { kNone, kTruncated, kFlippedEarly, kGarbage };

struct Target {
    const char* kind;
    const char* file;  // in the game folder, or "players/<name>" among the player files
    const char* level = "level01";  // the match-3 level played, one that reads the file
};

// What the road reads: the start-up (settings, sources, scripts, the player
// files), the loading screen (every declared resource), the main menu's
// scene with its fish, heroine, particles and music, and the first level.
const Target kTargets[] = {
    {"main script", "script/tavril.zev"},
    {"included script", "script/gui.zev"},
    {"packed archive", "lang"},
    {"scenes", "data/aquariums.ovx"},
    {"level file", "levels/level01.lvl"},
    {"level list", "data/level_list.txt"},
    {"enemy file", "levels/enemies.hdq", "duel01"},
    {"settings", "settings.txt"},
    {"PNG picture", "image/aqua_back_a.png"},
    {"piece pictures", "image/m3_anigold.png"},
    {"JPEG picture", "image/comix0.jpg"},
    {"font", "font/arial_pro.fnt"},
    {"font picture", "font/msg_font.png"},
    {"ZOT animation", "image/venka0.zot"},
    {"QLIV effect", "data/bubbles2.qliv"},
    {"psi emitter", "data/bubbles1.psi"},
    {"KUX model", "data/fish1.kux"},
    {"WAV sound", "sound/levelstart.wav"},
    {"Ogg music", "sound/menu.ogg"},
    {"credits", "data/about.txt"},
    {"buildings", "data/buildings.hdq"},
    {"player list", "players/user.cfg"},
    {"player profile", "players/User_0.dat"},
};

struct Case {
    Target target;
    Damage damage;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.target.kind << " " << c.target.file; }

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Target& t : kTargets)
        for (Damage d : {Damage::kTruncated, Damage::kFlippedEarly, Damage::kGarbage}) cases.push_back({t, d});
    return cases;
}

// Cut to a third; the fourth byte (past most magic numbers' first letters)
// inverted; or every byte replaced from a fixed sequence.
bool Spoil(const std::filesystem::path& path, Damage damage) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (bytes.empty()) return false;
    switch (damage) {
        case Damage::kNone: return true;
        case Damage::kTruncated: bytes.resize(bytes.size() / 3); break;
        case Damage::kFlippedEarly: bytes[std::min<size_t>(3, bytes.size() - 1)] ^= char(0xFF); break;
        case Damage::kGarbage: {
            uint32_t x = 2463534242u;
            for (char& c : bytes) {
                x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                c = char(x);
            }
            break;
        }
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return true;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    static const char* const kDamage[] = {"Whole", "Truncated", "FlippedEarly", "Garbage"};
    std::string name = std::string(info.param.target.file) + "_" + kDamage[int(info.param.damage)];
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// How far the road got.
struct Reached {
    bool menu = false;  // by the road itself
    bool player = false, level = false;
    bool ran = false;
};

class BadContent : public HeadlessEngine, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override { ASSERT_EQ(copy_.Error(), ""); }
    void TearDown() override {
        // What the game keeps to the end of the process goes with the test.
        delete gMusicMgr;
        gMusicMgr = nullptr;
        delete gAquarium;
        gAquarium = nullptr;
    }

    // A player who has played before, so the start-up reads both player files.
    void SavePlayer() {
        std::memcpy(gSave.magic, kSaveMagic, sizeof gSave.magic);
        gSave.format1 = kRecordFormat1;
        gSave.format2 = kRecordFormat2;
        ProfileDefaults();
        std::strcpy(gProfile.playerName, "Tester");
        gSave.currentSlot = 0;
        SaveAll();
        std::memset(&gSave, 0, sizeof gSave);
        std::memset(&gProfile, 0, sizeof gProfile);
    }
    std::filesystem::path PathOf(const Target& t) const {
        const std::string file = t.file;
        return file.starts_with("players/") ? copy_.Players() / file.substr(8) : copy_.Game() / file;
    }

    // The road: clicks through the logo and the loading screen; when the
    // main menu is not there after a while (a damaged script may declare
    // nothing to load), it is opened as the loading screen opens it; then
    // the first level is opened as the map opens it and clicked at for ten
    // seconds.
    Reached Play(const char* level = "level01") {
        constexpr int kMenuBy = 1500, kMenuFrames = 90, kLevelFrames = 600;
        backend().SetDesktopSize(1024, 768);
        test::RoadApp app(backend());
        Reached reached;
        int phase = 0, since = 0;
        app.driver = [&](test::RoadApp& a) {
            if (phase == 0) {
                reached.menu = a.IsActive(SCREEN_MAINMENU);
                if (!reached.menu && a.frames < kMenuBy) {
                    if (a.frames % 20 == 0) a.Click(512, 384);
                    return false;
                }
                if (!a.IsActive(SCREEN_MAINMENU)) {
                    a.ActivateScreen(SCREEN_MAINMENU, true);
                    a.DeactivateScreen(SCREEN_LOGO);
                    a.DeactivateScreen(SCREEN_LOAD);
                }
                phase = 1, since = a.frames;
            } else if (phase == 1 && a.frames - since >= kMenuFrames) {
                reached.player = gSave.currentSlot == 0 && std::strcmp(gProfile.playerName, "Tester") == 0;
                if (gSave.currentSlot < 0 || !gProfile.playerName[0]) {
                    ProfileDefaults();
                    std::strcpy(gProfile.playerName, "Tester");
                    gSave.currentSlot = 0;
                }
                gProfile.currentLevel = 0;
                a.game->SelectGame(GAME_KIND_MATH3, "01", level);
                a.ActivateScreen(SCREEN_GAME, true);
                a.DeactivateScreen(SCREEN_MAINMENU);
                phase = 2, since = a.frames;
            } else if (phase == 2) {
                reached.level = reached.level || a.game->state == GAMESTATE_PLAYING;
                const int t = a.frames - since;
                if (t % 15 == 0) a.Click(float(300 + (t * 37) % 420), float(200 + (t * 53) % 400));
                return t >= kLevelFrames;
            }
            return false;
        };
        app.frameLimit = kMenuBy + kMenuFrames + kLevelFrames + 600;
        reached.ran = app.Run(nullptr, "Tavril");
        EXPECT_LT(app.frames, app.frameLimit) << "the road never reached its end";
        return reached;
    }

    test::GameCopy copy_;
};

TEST_F(BadContent, TheWholeFolderPlaysThroughToALevel) {
    SavePlayer();
    const Reached r = Play();
    EXPECT_TRUE(r.ran);
    EXPECT_TRUE(r.menu) << "the main menu reached through the splash pictures and the loading screen";
    EXPECT_TRUE(r.player) << "the saved player read";
    EXPECT_TRUE(r.level) << "the first level played";
}

TEST_P(BadContent, ADamagedFileNeverBringsTheGameDown) {
    SavePlayer();
    const std::filesystem::path file = PathOf(GetParam().target);
    ASSERT_TRUE(Spoil(file, GetParam().damage)) << GetParam().target.kind << ": " << file << " is not there";
    Play(GetParam().target.level);  // started or refused, the run ends by itself
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BadContent, testing::ValuesIn(Cases()), CaseName);

}  // namespace
