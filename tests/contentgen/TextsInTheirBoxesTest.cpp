// Every text the game draws on a generated picture, measured with the
// generated font at the scale its screen draws it at, where its screen
// draws it: each line stays inside the text's box (so the text keeps to its
// width and to the lines the box has room for), and its colour stands out
// from the picture behind it by a contrast ratio of at least 4.5:1 (the
// WCAG relative-luminance formula) against every pixel under the line.
//
// One table, built screen by screen: the text, its font, scale, colour and
// place as the screen draws it, and its box on the screen, taken from the
// room the generator leaves for it in the picture (TextRoom.h). The credits'
// lines, rolled over the live scene, have to stay on the screen and stand
// out from their scene's background wherever on the roll they are fully
// opaque (the scene keeps all else clear of them: ClearPlayAreaTest).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "aquarium/DepthToScreen.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/CreditsFile.h"
#include "frontend/CreditsRoll.h"
#include "frontend/WholeTextFile.h"
#include "support/GeneratedContent.h"
#include "support/MapDialogueKeys.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/content/TextRoom.h"

namespace {

namespace room = contentgen::room;

constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kYellow = 0xFFFFFF00;
constexpr float kMinContrast = 4.5f;

float Linear(int channel) {
    const float c = float(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(uint32_t argb) {
    return 0.2126f * Linear(int(argb >> 16 & 0xFF)) + 0.7152f * Linear(int(argb >> 8 & 0xFF)) +
           0.0722f * Linear(int(argb & 0xFF));
}

float Contrast(uint32_t a, uint32_t b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

uint32_t Multiply(uint32_t a, uint32_t b) {
    uint32_t out = 0;
    for (int shift : {0, 8, 16, 24}) out |= ((a >> shift & 0xFF) * (b >> shift & 0xFF) / 255) << shift;
    return out;
}

// A sprite with the texels of its texture as the platform uploaded them.
struct Picture {
    const druxSprite* sprite = nullptr;
    const std::vector<uint32_t>* texels = nullptr;
    int pitch = 0;
    uint32_t At(int x, int y) const {
        return (*texels)[size_t(int(sprite->srcY) + y) * size_t(pitch) + size_t(int(sprite->srcX) + x)];
    }
};

// The screen behind a text, painted twice, over black and over white, so
// that a picture's translucent pixels count at their worst.
class Backdrop {
public:
    Backdrop() : dark_(1024, 768, 0xFF000000), light_(1024, 768, 0xFFFFFFFF) {}

    // The picture with its top-left corner at (left, top), at scale, the
    // right way round or mirrored, tinted.
    void Paint(const Picture& p, float left, float top, float scale, bool mirrored = false, uint32_t tint = kWhite) {
        const int w = int(p.sprite->w), h = int(p.sprite->h);
        for (int sy = std::max(0, int(top)); sy < std::min(768, int(std::ceil(top + float(h) * scale))); ++sy)
            for (int sx = std::max(0, int(left)); sx < std::min(1024, int(std::ceil(left + float(w) * scale))); ++sx) {
                const int px = int((float(sx) + 0.5f - left) / scale), py = int((float(sy) + 0.5f - top) / scale);
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                const uint32_t c = Multiply(p.At(mirrored ? w - 1 - px : px, py), tint);
                dark_.Blend(sx, sy, c);
                light_.Blend(sx, sy, c);
            }
    }

    // The lowest contrast of the colour against the pixels of the rectangle,
    // and where it is.
    float LowestContrast(uint32_t colour, const room::Box& r, int* x, int* y, uint32_t* pixel) const {
        float lowest = 100.0f;
        for (int sy = std::max(0, int(r.top)); sy < std::min(768, int(std::ceil(r.bottom))); ++sy)
            for (int sx = std::max(0, int(r.left)); sx < std::min(1024, int(std::ceil(r.right))); ++sx)
                for (const contentgen::Image* img : {&dark_, &light_}) {
                    const float c = Contrast(colour, img->At(sx, sy));
                    if (c < lowest) lowest = c, *x = sx, *y = sy, *pixel = img->At(sx, sy);
                }
        return lowest;
    }

private:
    contentgen::Image dark_, light_;
};

// One text as its screen draws it.
struct Placed {
    std::string what;  // its key or what it shows, for the messages
    std::string text;  // as drawn, line feeds included
    const char* font;
    float scale;
    float x, y;  // DrawString's point: x by the alignment, y the first line's top
    int align;
    uint32_t colour;
    room::Box box;  // on the screen
    const Backdrop* behind;  // null: over the live scene, no picture of its own
    float lineSpacing = 0.5f;  // what every user of the menus' and balloons' font sets
    float travel = 0.0f;  // how far down from y it is drawn as well, moving
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

class TextsInTheirBoxes : public GeneratedContent {
protected:
    // Per font, the first and last row of ink of each byte's glyph cell.
    struct Ink {
        std::array<int, 256> top{}, bottom{};
    };

    Picture Pic(const char* name) {
        Picture p;
        p.sprite = gResMgr->SpriteByName(name);
        EXPECT_NE(p.sprite, nullptr) << name;
        if (!p.sprite) return p;
        p.texels = backend().Recorder()->Texels(p.sprite->Texture());
        EXPECT_NE(p.texels, nullptr) << name;
        p.pitch = drux().TextureWidth(p.sprite->Texture(), false);
        return p;
    }

    druxBitmapFont& Font(const char* name) {
        druxBitmapFont* f = gResMgr->FontByName(name);
        EXPECT_NE(f, nullptr) << name;
        return *f;
    }

    const Ink& InkOf(const char* name) {
        auto [it, fresh] = ink_.try_emplace(name);
        if (!fresh) return it->second;
        const druxBitmapFont& f = Font(name);
        const std::vector<uint32_t>* page = backend().Recorder()->Texels(f.texture);
        const int pitch = drux().TextureWidth(f.texture, false);
        for (int b = 0; b < 256; ++b) {
            it->second.top[size_t(b)] = 1 << 20;
            it->second.bottom[size_t(b)] = -1;
            const druxSprite* g = f.glyphs[b];
            if (!g || !page) continue;
            for (int y = 0; y < int(g->h); ++y)
                for (int x = 0; x < int(g->w); ++x)
                    if ((*page)[size_t(int(g->srcY) + y) * size_t(pitch) + size_t(int(g->srcX) + x)] >> 24) {
                        it->second.top[size_t(b)] = std::min(it->second.top[size_t(b)], y);
                        it->second.bottom[size_t(b)] = std::max(it->second.bottom[size_t(b)], y + 1);
                    }
        }
        return it->second;
    }

    Backdrop& NewBackdrop() { return backdrops_.emplace_back(); }

    // Where each line of the text stands: its advance from the pen's start
    // and its ink from top to bottom.
    std::vector<room::Box> LineBoxes(const Placed& t) {
        druxBitmapFont& f = Font(t.font);
        const Ink& ink = InkOf(t.font);
        f.scale = t.scale;
        std::vector<room::Box> boxes;
        const std::vector<std::string> lines = Lines(t.text);
        for (size_t i = 0; i < lines.size(); ++i) {
            const float width = f.TextWidth(lines[i].c_str(), false);
            const float left = t.align == FONT_ALIGN_RIGHT    ? t.x - width
                               : t.align == FONT_ALIGN_CENTRE ? t.x - width / 2
                                                              : t.x;
            const float top = t.y + float(i) * t.scale * f.height * t.lineSpacing;
            int inkTop = 1 << 20, inkBottom = -1;
            for (unsigned char c : lines[i]) {
                const unsigned char b = f.glyphs[c] ? c : '?';
                inkTop = std::min(inkTop, ink.top[b]);
                inkBottom = std::max(inkBottom, ink.bottom[b]);
            }
            if (inkBottom < 0) inkTop = inkBottom = 0;  // a blank line
            boxes.push_back({left, top + float(inkTop) * t.scale, left + width, top + float(inkBottom) * t.scale});
        }
        return boxes;
    }

    std::string Text(const char* key) {
        const char* text = gResMgr->TextByName(key);
        EXPECT_NE(std::string(text), "") << key << " is not declared";
        return text;
    }

    // The widest name the name entry takes: the widest glyph over and over,
    // as many as fit its 170 pixels at the entry's scale.
    std::string WidestName() {
        druxBitmapFont& f = Font("sevilla_decor");
        f.scale = 0.85f;
        int widest = 'W';
        for (int b = 0x20; b < 256; ++b) {
            const char one[2] = {char(b), 0}, best[2] = {char(widest), 0};
            if (f.glyphs[b] && f.TextWidth(one, false) > f.TextWidth(best, false)) widest = b;
        }
        std::string name;
        while (f.TextWidth((name + char(widest)).c_str(), false) <= 170.0f && name.size() < 63) name += char(widest);
        return name;
    }

    // Every holder of a record the save file starts with, and the widest
    // name a player can give.
    std::vector<std::string> Holders() {
        std::vector<std::string> names = {WidestName()};
        auto add = [&](const char* stem, int n) {
            char key[48];
            std::snprintf(key, sizeof key, stem, n);
            const std::string name = Text(key);
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        };
        for (int n = 1; n <= 10; ++n) add("BestTop10ScorePlayer_%02d", n);
        for (int n = 1; n <= 80; ++n) {
            add("BestLevelTimePlayer_%02d", n);
            add("BestLevelScorePlayer_%02d", n);
        }
        return names;
    }

    void Balloons(std::vector<Placed>& out);
    void ResultPanel(std::vector<Placed>& out);
    void RecordsTable(std::vector<Placed>& out);
    void StatisticsPanel(std::vector<Placed>& out);
    void LevelBar(std::vector<Placed>& out);
    void ToolTips(std::vector<Placed>& out);
    void HiddenObjectList(std::vector<Placed>& out);
    void CreditsRoll(std::vector<Placed>& out);

    std::vector<Placed> Table() {
        std::vector<Placed> all;
        Balloons(all);
        ResultPanel(all);
        RecordsTable(all);
        StatisticsPanel(all);
        LevelBar(all);
        ToolTips(all);
        HiddenObjectList(all);
        CreditsRoll(all);
        return all;
    }

    std::map<std::string, Ink> ink_;
    std::deque<Backdrop> backdrops_;
};

// ---- the screens ----

// The speech balloon as the dialog opens it at (x, y) (Dialog::Show): a
// balloon opened right of the screen's middle is mirrored and grows to the
// left; one near the middle moves right a little.
void TextsInTheirBoxes::Balloons(std::vector<Placed>& out) {
    const Picture balloon = Pic("guiDialog");
    if (!balloon.sprite) return;
    std::map<std::pair<float, bool>, const Backdrop*> painted;
    auto say = [&](const std::string& what, const std::string& text, float x, float y, float textScale,
                   float balloonScale, bool buttons) {
        const bool mirrored = x > 512.0f;
        if (x > 462.0f && x < 562.0f) x += 20.0f;
        const float s = balloonScale, w = balloon.sprite->w, hotY = balloon.sprite->hotY;
        const float left = mirrored ? x - w * s : x, top = y - hotY * s;
        const Backdrop*& behind = painted[{s, mirrored}];
        if (!behind) {
            Backdrop& b = NewBackdrop();
            // Painted where every balloon of this scale and side stands
            // relative to its point.
            b.Paint(balloon, left - x + 512.0f, top - y + 384.0f, s, mirrored);
            behind = &b;
        }
        const room::Box& r = room::kBalloonText;
        const float bottom = buttons ? room::kBalloonTextAboveButtons : r.bottom;
        const room::Box box = mirrored ? room::Box{x - r.right * s, top + r.top * s, x - r.left * s, top + bottom * s}
                                       : room::Box{x + r.left * s, top + r.top * s, x + r.right * s, top + bottom * s};
        const float textX = mirrored ? x - (w * s - 40.0f * s) : x + 95.0f * s;
        const float textY = y - (hotY - 10.0f * s) * s;
        // The backdrop holds the balloon with its point at (512, 384).
        const float dx = 512.0f - x, dy = 384.0f - y;
        out.push_back({what + (mirrored ? " (mirrored)" : ""), text, "sevilla_decor", textScale, textX + dx, textY + dy,
                       FONT_ALIGN_LEFT, kWhite, {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy}, behind});
    };
    // Either side of the screen, as a piece, a shell or a pearl may stand.
    auto sayBothSides = [&](const std::string& key, float textScale, float balloonScale, bool buttons) {
        for (float x : {300.0f, 700.0f}) say(key, Text(key.c_str()), x, 400.0f, textScale, balloonScale, buttons);
    };

    // The match-3 board's tutorial hints, each at its own balloon scale.
    const std::pair<const char*, float> hints[] = {
        {"PuzzleHint_Select", 0.75f}, {"PuzzleHint_Length", 0.75f},    {"PuzzleHint_Time", 0.75f},
        {"PuzzleHint_Ground1", 0.75f}, {"PuzzleHint_Ground2", 0.75f},  {"PuzzleHint_Pearl", 0.7f},
        {"PuzzleHint_Universal", 0.7f}, {"PuzzleHint_Chain", 0.6f},    {"PuzzleHint_Ice", 0.7f},
        {"PuzzleHint_Key", 0.65f},     {"PuzzleHint_Chest", 0.7f},     {"PuzzleHint_Bomb", 0.6f},
        {"PuzzleHint_BombCrab", 0.6f}, {"PuzzleHint_UBlack", 0.6f},    {"PuzzleHint_Blue", 0.6f},
        {"PuzzleHint_Lightwave", 0.6f}, {"PuzzleHint_Clock", 0.6f},
    };
    for (const auto& [key, scale] : hints) sayBothSides(key, 0.7f, scale, false);
    // The hidden-object tutorial at the heroine's place, the memory game's
    // at a shell.
    for (const char* key : {"HelpHint_30", "HelpHint_31", "HelpHint_32"}) say(key, Text(key), 170, 410, 0.7f, 0.6f, false);
    sayBothSides("HelpHint_20", 0.7f, 0.7f, false);
    // The main menu's greeting of the widest name, over the heroine's rest
    // spots (x 650 to 850, so always mirrored).
    char greeting[256];
    std::snprintf(greeting, sizeof greeting, Text("MainMenu_Welcome").c_str(), WidestName().c_str());
    for (float x : {650.0f + 70.0f, 850.0f + 70.0f}) say("MainMenu_Welcome", greeting, x, 400, 0.7f, 0.7f, true);
    // The map's dialogue, all with buttons, at a pearl on either side.
    for (const std::string& key : test::MapDialogueKeys()) sayBothSides(key, 0.7f, 0.7f, true);
}

// The result panel (cLevelWin) at full size, centred at (512, 370): the cup's
// name under the cup, the score lines' labels between the cup and their
// figures, the record and badge lines across the panel above its OK button.
void TextsInTheirBoxes::ResultPanel(std::vector<Placed>& out) {
    const Picture panel = Pic("guiResult");
    if (!panel.sprite) return;
    constexpr float x = 512, y = 370, s = 0.8f;
    Backdrop& b = NewBackdrop();
    const float left = x - panel.sprite->w / 2, top = y - panel.sprite->h / 2;
    b.Paint(panel, left, top, 1.0f);
    const room::Box& r = room::kResultText;
    const float okTop = y + 202 - gResMgr->SpriteByName("guiButtonOk1")->h / 2 - 2;
    const float cupRight = x - 320 + gResMgr->SpriteByName("CupGold")->w;
    const room::Box cupColumn{left + r.left, top + r.top, cupRight, okTop};
    const room::Box labels{cupRight, top + r.top, x + 170, okTop};
    const room::Box figures{x + 180, top + r.top, left + r.right, okTop};
    const room::Box across{left + r.left, top + r.top, left + r.right, okTop};
    for (const char* key : {"BronzeCup", "SilverCup", "GoldCup"})
        out.push_back({key, Text(key), "sevilla_decor", s, x - 230, y, FONT_ALIGN_CENTRE, kWhite, cupColumn, &b});
    const std::pair<const char*, float> lines[] = {{"LevelScore", -85}, {"TotalScore", -60}, {"LevelTime2", -35}, {"TimeBonus", -10}};
    for (const auto& [key, dy] : lines) {
        out.push_back({key, Text(key), "sevilla_decor", s, x + 160, y + dy, FONT_ALIGN_RIGHT, kWhite, labels, &b});
        out.push_back({std::string(key) + " figure", "99999999", "sevilla_decor", s, x + 180, y + dy, FONT_ALIGN_LEFT,
                       kWhite, figures, &b});
    }
    for (const std::string& holder : Holders())
        for (const auto& [key, dy] : {std::pair{"NoTimeRecord", 65.0f}, std::pair{"NoScoreRecord", 90.0f}})
            out.push_back({key, Text(key) + " " + holder + ".", "sevilla_decor", s, x, y + dy, FONT_ALIGN_CENTRE, kGreen,
                           across, &b});
    out.push_back({"TimeRecord", Text("TimeRecord"), "sevilla_decor", s, x, y + 65, FONT_ALIGN_CENTRE, kRed, across, &b});
    out.push_back({"ScoreRecord", Text("ScoreRecord"), "sevilla_decor", s, x, y + 90, FONT_ALIGN_CENTRE, kRed, across, &b});
    // The badge and top-ten lines, 25 pixels apart from y + 115 (y + 65 in
    // timeless play, where the record lines are not drawn). From the third
    // line on they stand where the panel's layout puts its OK button.
    char top10[128];
    std::snprintf(top10, sizeof top10, Text("AchieveTOP10").c_str(), 9);
    for (const char* key : {"AchieveDolphin", "AchieveSeahorse", "AchieveSeastar", "AchieveTurtle"})
        for (float dy : {115.0f, 140.0f})
            out.push_back({key, Text(key), "sevilla_decor", s, x, y + dy, FONT_ALIGN_CENTRE, kRed, across, &b});
    for (float dy : {115.0f, 140.0f})
        out.push_back({"AchieveTOP10", top10, "sevilla_decor", s, x, y + dy, FONT_ALIGN_CENTRE, kRed, across, &b});
}

// The records table (cHiScore) at full size, centred at (512, 370): its
// title, the tabs' labels on the tabs, the column heads and the rows, each
// column ending where the next begins.
void TextsInTheirBoxes::RecordsTable(std::vector<Placed>& out) {
    const Picture panel = Pic("guiResult"), tab = Pic("guiButtonHSel1");
    if (!panel.sprite || !tab.sprite) return;
    constexpr float x = 512, y = 370;
    Backdrop& b = NewBackdrop();
    const float left = x - panel.sprite->w / 2, top = y - panel.sprite->h / 2;
    b.Paint(panel, left, top, 1.0f);
    const room::Box& r = room::kResultText;
    const room::Box inner{left + r.left, top + r.top, left + r.right, top + r.bottom};
    out.push_back({"HiScores", Text("HiScores"), "sevilla_decor", 1.5f, x, y - 129, FONT_ALIGN_CENTRE, kWhite, inner, &b});

    const char* labels[] = {"1-10", "11-20", "21-30", "31-40", "41-50", "51-60", "61-70", "71-80"};
    for (int i = 0; i < 8; ++i) {
        const float tx = x - 280.0f + 80.0f * float(i), tl = tx - tab.sprite->w / 2, tt = y + 155 - tab.sprite->h / 2;
        b.Paint(tab, tl, tt, 1.0f);
        const room::Box& f = room::kTabText;
        out.push_back({std::string("tab ") + labels[i], labels[i], "sevilla_decor", 1.0f, tx, y + 134, FONT_ALIGN_CENTRE,
                       kRed, {tl + f.left, tt + f.top, tl + f.right, tt + f.bottom}, &b});
    }

    // The columns stand at fixed offsets from the centre; the figures' column
    // ends at the panel's inner edge. The rows run from y - 64 to y + 116.
    const float columns[] = {x - 315, x - 245, x - 195, x - 140, x + 90, inner.right + 4};
    auto cell = [&](int c, float rowTop) {
        return room::Box{columns[c], rowTop - 4, columns[c + 1] - 4, std::min(rowTop + 24, inner.bottom)};
    };
    const char* heads[] = {"HiScores_Level", "HiScores_YourTime", "HiScores_YourScore", "HiScores_BestTime", "HiScores_BestScore"};
    for (int c = 0; c < 5; ++c)
        out.push_back({heads[c], Text(heads[c]), "sevilla_decor", 0.55f, columns[c], y - 84, FONT_ALIGN_LEFT, kYellow,
                       cell(c, y - 84), &b});
    for (float rowTop : {y - 64, y + 116}) {
        std::vector<std::pair<int, std::string>> row = {{0, "80."}, {1, "--:--"}, {1, "59:59"}, {2, "--"}, {2, "99999"}};
        for (const std::string& holder : Holders()) {
            row.emplace_back(3, "59:59 - " + holder);
            row.emplace_back(4, "99999 - " + holder);
        }
        for (const auto& [c, text] : row)
            out.push_back({std::string("records row: ") + text, text, "sevilla_decor", 0.6f, columns[c], rowTop,
                           FONT_ALIGN_LEFT, kYellow, cell(c, rowTop), &b});
    }
}

// The statistics panel (cAchieve) at full size, centred at (512, 370): the
// top ten and the cup counts in the left column, the badges' texts in their
// bands on the right.
void TextsInTheirBoxes::StatisticsPanel(std::vector<Placed>& out) {
    const Picture panel = Pic("guiAchieve");
    if (!panel.sprite) return;
    constexpr float x = 512, y = 370, s = 0.8f;
    Backdrop& b = NewBackdrop();
    const float left = x - panel.sprite->w / 2, top = y - panel.sprite->h / 2;
    b.Paint(panel, left, top, 1.0f);
    auto onScreen = [&](const room::Box& p, float margin) {
        return room::Box{left + p.left + margin, top + p.top + margin, left + p.right - margin, top + p.bottom - margin};
    };
    const room::Box inner = onScreen(room::kAchieveInner, 0);
    const float rule = left + room::kAchieveRuleX;
    const room::Box leftColumn{inner.left, inner.top, rule - 8, inner.bottom};
    const room::Box rightColumn{rule + 8, inner.top, inner.right, inner.bottom};
    out.push_back({"Top10", Text("Top10"), "sevilla_decor", 1.5f, x - 255, y - 305, FONT_ALIGN_CENTRE, kWhite, leftColumn, &b});
    out.push_back({"Cups", Text("Cups"), "sevilla_decor", 1.5f, x - 255, y + 50, FONT_ALIGN_CENTRE, kWhite, leftColumn, &b});
    out.push_back({"Achievements", Text("Achievements"), "sevilla_decor", 1.5f, x + 240, y - 305, FONT_ALIGN_CENTRE, kWhite,
                   rightColumn, &b});

    // Names up to where the scores' column begins; the player's own row
    // highlighted.
    const room::Box topTen = onScreen(room::kAchieveTopTen, room::kBandMargin);
    const room::Box names{topTen.left, topTen.top, x - 184, topTen.bottom};
    const room::Box scores{x - 180, topTen.top, std::min(x - 100, topTen.right), topTen.bottom};
    for (const std::string& holder : Holders())
        for (auto [rowY, colour] : {std::pair{y - 250, kWhite}, std::pair{y - 25, 0xFF8080FFu}})
            out.push_back({"top ten: " + holder, (rowY < y - 100 ? "1. " : "10. ") + holder, "sevilla_decor", s, x - 450,
                           rowY, FONT_ALIGN_LEFT, colour, names, &b});
    for (auto [rowY, colour] : {std::pair{y - 250, kWhite}, std::pair{y - 25, 0xFF8080FFu}})
        out.push_back({"top ten score", "999999", "sevilla_decor", s, x - 140, rowY, FONT_ALIGN_CENTRE, colour, scores, &b});
    const room::Box cups = onScreen(room::kAchieveCups, room::kBandMargin);
    const std::pair<const char*, float> counts[] = {{"Bronze", -400}, {"Silver", -260}, {"Gold", -120}};
    for (const auto& [key, tx] : counts)
        out.push_back({key, Text(key) + ": 80", "sevilla_decor", s, x + tx, y + 260, FONT_ALIGN_CENTRE, kWhite,
                       {std::max(cups.left, x + tx - 68), cups.top, std::min(cups.right, x + tx + 68), cups.bottom}, &b});

    const std::pair<const char*, float> badges[] = {{"Dolphin", -250}, {"Seahorse", -110}, {"Seastar", 60}, {"Turtle", 200}};
    for (const auto& [series, row] : badges) {
        const room::Box band{left + room::kBadgeBandLeft + room::kBandMargin, y + row + room::kBadgeBandTop + 4,
                             left + room::kBadgeBandRight - room::kBandMargin, y + row + room::kBadgeBandBottom - 4};
        const std::string stem = std::string("Bonus_") + series + "_";
        out.push_back({stem + "Desc", Text((stem + "Desc").c_str()), "sevilla_decor", s, x + 120, y + row, FONT_ALIGN_LEFT,
                       kWhite, band, &b});
        for (const char* goal : {"Bronze", "Silver", "Gold", "Finish"})
            out.push_back({stem + goal, Text((stem + goal).c_str()), "sevilla_decor", s, x + 120, y + row + 50,
                           FONT_ALIGN_LEFT, kWhite, band, &b});
    }
}

// The level's top bar (GameGui) shown: the level's name, the words that
// stand where the clock will be until the first click, the score, and the
// clock's digits over the gauge in each of its colours.
void TextsInTheirBoxes::LevelBar(std::vector<Placed>& out) {
    const Picture bar = Pic("guiGame"), fill = Pic("guiTimeScroll"), glass = Pic("guiTimeText");
    if (!bar.sprite || !fill.sprite || !glass.sprite) return;
    Backdrop& b = NewBackdrop();
    b.Paint(bar, 512 - bar.sprite->hotX, -bar.sprite->hotY, 1.0f);
    for (int n = 1; n <= 80; ++n) {
        char key[32], name[256];
        std::snprintf(key, sizeof key, "LevelName_%02d", n);
        std::snprintf(name, sizeof name, Text("LevelName").c_str(), n, Text(key).c_str());
        out.push_back({key, name, "font4", 0.6f, 147, 1, FONT_ALIGN_LEFT, kWhite, room::kBarName, &b, 1.0f});
    }
    out.push_back({"ClickField", Text("ClickField"), "font4", 0.4f, 512, 14, FONT_ALIGN_CENTRE, kWhite, room::kBarMiddle, &b, 1.0f});
    const float pauseLeft = 1024 - gResMgr->SpriteByName("guiButtonPauseN")->w;
    out.push_back({"score", "99999999", "num", 0.6f, 730, 1, FONT_ALIGN_LEFT, kWhite, {730, 0, pauseLeft - 4, 44}, &b, 1.0f});

    // The gauge full, in the red, yellow and green it shows by the time left,
    // and empty, with the glass over it; the digits turn yellow in the last
    // minute.
    for (uint32_t tint : {0xFFFF0000u, 0xFFFFFF00u, 0xFF00FF00u, 0u}) {
        Backdrop& g = NewBackdrop();
        if (tint) g.Paint(fill, 510 - fill.sprite->hotX, 0 - fill.sprite->hotY, 1.0f, false, tint);
        g.Paint(bar, 512 - bar.sprite->hotX, -bar.sprite->hotY, 1.0f);
        g.Paint(glass, 500 - glass.sprite->hotX, 15 - glass.sprite->hotY, 1.0f);
        const room::Box window{room::kGaugeX, room::kGaugeTop - 3, room::kGaugeX + room::kGaugeW, room::kGaugeBottom};
        char what[64];
        for (uint32_t digits : {kWhite, 0xFFDFFF10u}) {
            std::snprintf(what, sizeof what, "clock %08X on gauge %08X", digits, tint);
            out.push_back({what, "59:59", "num", 0.6f, 512, 25, FONT_ALIGN_CENTRE, digits, window, &g, 1.0f});
        }
    }
}

// The tool tips of the level's bar (GameGui, centred) and of the map's bar
// (MapGui, left-aligned), each at its button.
void TextsInTheirBoxes::ToolTips(std::vector<Placed>& out) {
    const Picture tip = Pic("ToolTip");
    if (!tip.sprite) return;
    auto size = [](const char* sprite) {
        const druxSprite* s = gResMgr->SpriteByName(sprite);
        EXPECT_NE(s, nullptr) << sprite;
        return s ? std::pair{s->w, s->h} : std::pair{0.0f, 0.0f};
    };
    // The balloon with its hot spot at (13, 9), or mirrored with (110, 9).
    auto show = [&](const char* key, float x, float y, bool mirrored, bool centred) {
        Backdrop& b = NewBackdrop();
        const float left = mirrored ? x - 110 : x - 13, top = y - 9;
        b.Paint(tip, left, top, 1.0f, mirrored);
        const room::Box& r = room::kToolTipText;
        const float w = tip.sprite->w;
        const room::Box box = mirrored ? room::Box{left + w - r.right, top + r.top, left + w - r.left, top + r.bottom}
                                       : room::Box{left + r.left, top + r.top, left + r.right, top + r.bottom};
        const float tx = x + 57 * 0.85f - (mirrored ? 110 * 0.85f : 0.0f), ty = y + 30 * 0.85f;
        out.push_back({std::string(key) + (centred ? " on the level's bar" : " on the map's bar"), Text(key), "arial_pro",
                       0.85f, tx, ty, centred ? FONT_ALIGN_CENTRE : FONT_ALIGN_LEFT, 0xFF002771, box, &b, 0.7f});
    };
    const auto menu = size("guiButtonMenuHi"), pause = size("guiButtonPauseHi"), help = size("guiButtonHelpHi");
    const auto settings = size("guiButtonSettingsHi"), hint = size("guiButtonHintHi"), skip = size("guiButtonSkipHi");
    show("Hint_Menu", menu.first, 42 + menu.second - 36, false, true);
    show("Hint_Pause", 1024 - pause.first, 42 + pause.second - 36, true, true);
    show("Hint_Help", 88 + help.first, 13 + help.second, false, true);
    show("Hint_Settings", 894, 13 + settings.second, true, true);
    show("Hint_Hint", 62 + hint.first, 63 + hint.second, false, true);
    show("Hint_Skip", 920, 63 + skip.second, true, true);

    const auto mapMenu = size("guiButtonMenuHi"), play = size("guiButtonPlayHi"), mapHelp = size("guiButtonHelpHi");
    const auto mapSettings = size("guiButtonSettingsHi"), newGame = size("guiButtonNewGameHi");
    const auto achieve = size("guiButtonAchieveHi");
    show("Hint_Menu", mapMenu.first, mapMenu.second + 6, false, false);
    show("Hint_Play", 1024 - play.first, play.second + 6, true, false);
    show("Hint_Help", 88 + mapHelp.first, mapHelp.second + 13, false, false);
    show("Hint_Settings", 894, mapSettings.second + 13, true, false);
    show("Hint_NewGame", 62 + newGame.first, newGame.second + 63, false, false);
    show("Hint_Achivments", 920, achieve.second + 63, true, false);
}

// The hidden-object list on the sail, slid in (its left edge at 752): every
// name of the levels, with its count where it is there more than once, on
// each of the five lines.
void TextsInTheirBoxes::HiddenObjectList(std::vector<Placed>& out) {
    const Picture sail = Pic("aquaParus");
    if (!sail.sprite) return;
    constexpr float panelX = 752;
    Backdrop& b = NewBackdrop();
    b.Paint(sail, panelX, 0, 1.0f);
    std::vector<std::string> names;
    for (const char* level : {"levels/hog01.lvl", "levels/hog02.lvl"}) {
        std::ifstream in(level);
        EXPECT_TRUE(in) << level;
        std::map<std::string, int> counts;
        std::vector<std::string> order;
        for (std::string line; std::getline(in, line);) {
            if (line.find("STATIC") == std::string::npos) continue;
            const size_t close = line.rfind('"'), open = line.rfind('"', close - 1);
            const std::string name = line.substr(open + 1, close - open - 1);
            if (counts[name]++ == 0) order.push_back(name);
        }
        for (const std::string& n : order) names.push_back(counts[n] > 1 ? n + "(" + std::to_string(counts[n]) + ")" : n);
    }
    for (int i = 0; i < 5; ++i) {
        const float tx = panelX + 110 + 8.0f * float(i), ty = 120 + 30.0f * float(i);
        // From the luff beside the line's lowest ink to the screen's edge.
        const room::Box line{panelX + room::SailLuffX(ty + 30) + 6, ty - 4, 1024 - 6, ty + 30};
        for (const std::string& name : names)
            out.push_back({"sail line " + std::to_string(i) + ": " + name, name, "arial_pro", 1.0f, tx, ty, FONT_ALIGN_LEFT,
                           0xFF654943, line, &b, 1.0f});
    }
}

// The credits roll over its scene (cAbout): each line centred at its
// largest ripple, on the screen clear of its edges, over the scene's
// background from the highest to the lowest place where it is fully opaque.
void TextsInTheirBoxes::CreditsRoll(std::vector<Placed>& out) {
    druxArray<AboutLine> lines;
    {
        WholeTextFile file("about.txt");
        EXPECT_NE(file.Text(), nullptr);
        if (!file.Text()) return;
        ReadCredits("about.txt", file.Text(), file.Length(), lines);
    }
    cAquarium scene;
    scene.LoadAquarium("about");
    gAquariumScale = 1100.0f;
    EXPECT_NE(scene.background, nullptr);
    if (!scene.background) return;
    Picture back;
    back.sprite = scene.background;
    back.texels = backend().Recorder()->Texels(back.sprite->Texture());
    back.pitch = drux().TextureWidth(back.sprite->Texture(), false);
    EXPECT_NE(back.texels, nullptr);
    if (!back.texels) return;
    Backdrop& b = NewBackdrop();
    b.Paint(back, 0, 0, 1.0f);

    std::vector<float> highest(size_t(lines.Count()), 1e9f), lowest(size_t(lines.Count()), -1e9f);
    std::vector<RollPlacement> placed;
    for (float scroll = 0.0f; !PlaceCreditsRoll(lines, scroll, 0.0f, placed); scroll += 1.0f)
        for (size_t i = 0; i < placed.size(); ++i)
            if (placed[i].colour >> 24 == 0xFF) {
                highest[i] = std::min(highest[i], placed[i].y);
                lowest[i] = std::max(lowest[i], placed[i].y);
            }
    for (int i = 0; i < lines.Count(); ++i) {
        const bool headline = lines.Get(i).kind == ABOUT_HEADLINE;
        const float top = highest[size_t(i)];
        EXPECT_LE(top, lowest[size_t(i)]) << lines.Get(i).text << " is never fully opaque";
        const uint32_t colour = 0xFF000000u | (headline ? kHeadlineRgb : kLineRgb);
        out.push_back({std::string("credits: ") + lines.Get(i).text, lines.Get(i).text, "font4", kRollScale + kRollRipple, 512,
                       top, FONT_ALIGN_CENTRE, colour, {32, 0, 1024 - 32, 768}, &b, 0.5f, lowest[size_t(i)] - top});
    }
}

// ---- the checks ----

TEST_F(TextsInTheirBoxes, EveryTextFitsItsBox) {
    const std::vector<Placed> table = Table();
    EXPECT_GT(table.size(), 500u);
    for (const Placed& t : table) {
        const std::vector<room::Box> lines = LineBoxes(t);
        const std::vector<std::string> texts = Lines(t.text);
        for (size_t i = 0; i < lines.size(); ++i) {
            const room::Box& l = lines[i];
            EXPECT_TRUE(l.left >= t.box.left - 0.5f && l.right <= t.box.right + 0.5f)
                << t.what << ": \"" << texts[i] << "\" runs from x " << l.left << " to " << l.right << ", its box from "
                << t.box.left << " to " << t.box.right;
        }
        EXPECT_GE(lines.front().top, t.box.top - 0.5f)
            << t.what << ": its first line's ink starts at y " << lines.front().top << ", its box at " << t.box.top;
        EXPECT_LE(lines.back().bottom, t.box.bottom + 0.5f)
            << t.what << ": its " << lines.size() << " lines' ink ends at y " << lines.back().bottom << ", its box at "
            << t.box.bottom;
    }
}

TEST_F(TextsInTheirBoxes, EveryTextStandsOutFromThePictureBehindIt) {
    const std::vector<Placed> table = Table();
    for (const Placed& t : table) {
        if (!t.behind) continue;
        const std::vector<room::Box> lines = LineBoxes(t);
        const std::vector<std::string> texts = Lines(t.text);
        for (size_t i = 0; i < lines.size(); ++i) {
            int x = 0, y = 0;
            uint32_t pixel = 0;
            room::Box along = lines[i];
            along.bottom += t.travel;
            const float c = t.behind->LowestContrast(t.colour, along, &x, &y, &pixel);
            char detail[128];
            std::snprintf(detail, sizeof detail, "%08X against %06X at (%d, %d): %.2f:1", t.colour, pixel & 0xFFFFFF, x, y, c);
            EXPECT_GE(c, kMinContrast) << t.what << ": \"" << texts[i] << "\" " << detail;
        }
    }
}

}  // namespace
