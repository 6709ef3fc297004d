// The enemy duel: "enemies.hdq" with two opponents and the limits they
// share, the duel level, the opponents' avatars, the level's award and the
// duel's frames, bars and power-up pictures.
#include <functional>
#include <string>

#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/LevelScenes.h"

namespace contentgen {

namespace {

// The avatar names must match picture names in Pictures(), because AddDuelContent declares each
// sprite under its picture's name. Renaming avatarCrab or avatarEel in one place only would leave
// the opponent pointing at a sprite nobody declares.
std::string EnemiesText() {
    return "// The duel's opponents: skill (IQ, percent), avatar and how much their aim wanders (percent).\n"
           "LEVEL 1\n{\n\tIQ 10\n\tAvatar \"avatarCrab\"\n\tRandomizer 40\n}\n"
           "LEVEL 2\n{\n\tIQ 60\n\tAvatar \"avatarEel\"\n\tRandomizer 20\n}\n"
           "// Path lengths (cells) and waits (ms) every opponent keeps to.\n"
           "OPTIONS\n{\n\tminLengthSnake 3\n\tmaxLengthSnake 8\n\tminWaitTime 700\n\tmaxWaitTime 2200\n}\n";
}

// Builds the text in three parts: the fixed head up to the opening of CELL, one line per cell,
// then the closing braces. The levelAward value is the name of the duelAward picture declared
// below.
std::string DuelLevelText() {
    std::string s = "// duel01: a duel with the crab. Your paths take its points, its paths your life.\n"
                    "LEVEL 10\n{\n"
                    "\tTIME 400\n"
                    "\tMUSIC \"level_reef.ogg\"\n"
                    "\tAQUARIUM \"reef\"\n"
                    "\tPOSITIONS " +
                    FormatNumber(kBoardX) + " " + FormatNumber(kTallBoardY) +  // rows 2 to 9
                    "\n"
                    "\tBALL = { 9 40 11 40 12 40 4 40 }\n"
                    "\tENEMY {\n"
                    "\t\tID 1 maxPoints 45 maxMagicPoints 30 levelAward \"duelAward\"\n"
                    "\t\tbonusLifePropability 4 bonusManaPropability 8 bonusLifeIncrement 10 bonusManaIncrement 10\n"
                    "\t\tlevelLifeAvard 5 levelManaAvard 5\n"
                    "\t\tPOWERUPS { POWERUP = 0 1 5 POWERUP = 1 1 10 }\n"
                    "\t}\n"
                    "\tCELL {\n";
    // Rows 2 to 9 by columns 2 to 13 give 8 * 12 = 96 lines, the column written before the row.
    // The first reads "2 2 47 0 1 0 0 0" and the last "13 9 47 0 1 0 0 0".
    for (int r = 2; r < 10; ++r)
        for (int c = 2; c < 14; ++c) s += "\t\t" + std::to_string(c) + " " + std::to_string(r) + " 47 0 1 0 0 0\n";
    // Closes CELL first, then the LEVEL block opened in the head.
    return s + "\t}\n}\n";
}

// One entry yields a PNG, a texture and a sprite. The name goes into all three, and w and h size
// both the image and the sprite, so the two cannot drift apart.
struct Picture {
    const char* name;
    int w, h;
    std::function<void(Image&)> draw;
};

void Bar(Image& img, uint32_t top, uint32_t bottom) {
    img.VerticalGradient(0, 0, img.Width(), img.Height(), top, bottom);
    // The outline comes after the gradient, which covers the whole image and would paint over it.
    img.FrameRect(0, 0, img.Width(), img.Height(), 1, 0xFF10203A);
}

void Frame(Image& img, uint32_t fill, uint32_t edge, int thickness) {
    img.FillRect(0, 0, img.Width(), img.Height(), fill);
    img.FrameRect(0, 0, img.Width(), img.Height(), thickness, edge);
}

// Every measure derives from half the width and the height is never read, so the image has to be
// square. At 96 wide c is 48: the eyes sit 16.8 either side of the middle, at y 38.4.
void Face(Image& img, uint32_t skin, uint32_t eye) {
    const float c = float(img.Width()) / 2;
    img.FillCircle(c, c, c - 2, skin);
    img.Ring(c, c, c - 2, 2.0f, 0xFF20142A);
    for (float side : {-1.0f, 1.0f}) {
        img.FillCircle(c + side * c * 0.35f, c * 0.8f, c * 0.16f, 0xFFFFFFFF);
        // The pupil goes over the white at half its radius, and a touch lower.
        img.FillCircle(c + side * c * 0.35f, c * 0.82f, c * 0.08f, eye);
    }
    // The casts drop fractions: at c = 48 the mouth starts at 28, 64 and is 38 wide.
    img.FillRect(int(c * 0.6f), int(c * 1.35f), int(c * 0.8f), 3, 0xFF20142A);
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        {"goldFrame", 96, 96, [](Image& i) { Frame(i, 0x00000000, 0xFFE8B830, 5); }},
        {"greenBack", 160, 16, [](Image& i) { Bar(i, 0xFF70E070, 0xFF208A30); }},
        {"redBack", 160, 16, [](Image& i) { Bar(i, 0xFFF07060, 0xFF9A2018); }},
        {"energyBlue", 160, 12, [](Image& i) { Bar(i, 0xFF80C8FF, 0xFF2050C0); }},
        {"energyYellow", 160, 12, [](Image& i) { Bar(i, 0xFFFFF080, 0xFFC89810); }},
        {"powerUpsFrameBig", 120, 64, [](Image& i) { Frame(i, 0x80203050, 0xFFE8B830, 3); }},
        {"powerUpsFrameSmall", 64, 64, [](Image& i) { Frame(i, 0x80203050, 0xFFC8A040, 2); }},
        {"powerUpsFrameDown", 248, 20, [](Image& i) { Frame(i, 0xA0203050, 0xFFC8A040, 2); }},
        {"powerUpFrameOne", 56, 56, [](Image& i) { Frame(i, 0x60305070, 0xFFFFFFFF, 2); }},
        {"powerUpFrameActive", 56, 56, [](Image& i) { Frame(i, 0x6040A040, 0xFF80FF80, 3); }},
        {"powerUpWave", 48, 48,
         [](Image& i) {
             // The shield: rings of a wave.
             for (float r : {20.0f, 14.0f, 8.0f}) i.Ring(24, 24, r, 3.0f, 0xFF60C0FF);
         }},
        {"powerUpEye", 48, 48,
         [](Image& i) {
             // The mirror: an eye that looks back.
             i.FillCircle(24, 24, 20, 0xFFE0F0FF);
             // Iris and pupil share the white's centre, so they must be painted from large to
             // small.
             i.FillCircle(24, 24, 10, 0xFF3070C0);
             i.FillCircle(24, 24, 4, 0xFF101020);
         }},
        {"avatarCrab", 96, 96, [](Image& i) { Face(i, 0xFFE05030, 0xFF101010); }},
        {"avatarEel", 96, 96, [](Image& i) { Face(i, 0xFF50A070, 0xFFE0C000); }},
        {"duelAward", 80, 80,
         [](Image& i) {
             i.FillCircle(40, 40, 36, 0xFFE8B830);
             i.Ring(40, 40, 30, 3.0f, 0xFFFFF0A0);
             // The triangle's corners lie at most about 24 from the centre, clear of the ring at
             // 30.
             i.FillTriangle(40, 18, 58, 56, 22, 56, 0xFFFFF0A0);
         }},
    };
    return pictures;
}

// Changes only ASCII A to Z, whatever the locale; other bytes pass through.
std::string ToLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

}  // namespace

// Nothing here reports a failure: the result is always true and the error string stays untouched.
bool AddDuelContent(GameFolder& game, std::string* /*error*/) {
    ResourceScript& main = game.Script(Source::Script, kMainScript);
    main.Include("duel.zev");
    ResourceScript& script = game.Script(Source::Script, "duel.zev");
    script.Comment("The enemy duel: avatars, the award, frames, bars and power-up pictures.");
    for (const Picture& p : Pictures()) {
        Image img(p.w, p.h, 0);
        p.draw(img);
        // Only the file name is lowered: goldFrame gives the file duel_goldframe.png but the
        // texture duelTex_goldFrame. Names differing only in case would therefore share one file.
        const std::string file = ToLower(std::string("duel_") + p.name + ".png");
        const std::string texture = std::string("duelTex_") + p.name;
        game.AddPng(Source::Image, file, img);
        script.Texture({texture, file});
        SpriteDecl s;
        s.name = p.name;
        s.texture = texture;
        s.w = float(p.w);
        s.h = float(p.h);
        // The hot spot is the picture's centre, so a 160 by 16 bar gets 80, 8.
        s.hotX = s.w / 2;
        s.hotY = s.h / 2;
        script.Sprite(s);
    }
    game.AddText(Source::Levels, "enemies.hdq", EnemiesText());
    game.AddText(Source::Levels, "duel01.lvl", DuelLevelText());
    return true;
}

}  // namespace contentgen
