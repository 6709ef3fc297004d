// The level map's statistics panels: the panel picture "guiAchieve", the
// four badge series in gray (not yet won), bronze, silver and gold, and the
// English texts of both panels. The cups, the records table's picture
// "guiResult", its tab buttons, the sparks and their chime come with the
// level's result panel and the push buttons.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/contentgen/Shapes.h"
#include "tools/contentgen/content/AquariumArt.h"
#include "tools/contentgen/content/ComicArt.h"
#include "tools/contentgen/content/Content.h"
#include "tools/contentgen/content/TextRoom.h"

namespace contentgen {

namespace {

constexpr int kPanelW = room::kAchieveW, kPanelH = room::kAchieveH;
constexpr int kBadge = 160;
constexpr const char* kSeries[4] = {"Dolphin", "Seahorse", "Seastar", "Turtle"};
constexpr const char* kMetals[4] = {"Gray", "Bronze", "Silver", "Gold"};

struct Metal {
    uint32_t light, dark;
};
constexpr Metal kMetalColours[4] = {
    {0xFF9AA0A8, 0xFF5A6068}, {0xFFF0B07A, 0xFF8A4A20}, {0xFFF4F8FC, 0xFF7E8A98}, {0xFFFFE27A, 0xFFB07A1E}};

// The panel: a gold rim round deep water, the top ten and the cups on the
// left, one band per badge row on the right (rows at the panel's centre
// y - 250, - 110, + 60 and + 200), all dark enough for the white texts and
// the player's own blue row.
void Band(Image& img, const room::Box& b, uint32_t colour) {
    FillRounded(img, b.left, b.top, b.right - b.left, b.bottom - b.top, 18, colour, colour);
    FrameRounded(img, b.left, b.top, b.right - b.left, b.bottom - b.top, 18, 1.2f, 0x50BFE4FF);
}

Image AchievePanel() {
    using namespace room;
    Image img(kPanelW, kPanelH, 0);
    FillRounded(img, 0, 0, kPanelW, kPanelH, 32, 0xFFF2CC6A, 0xFFB07A26);
    FillRounded(img, 8, 8, kPanelW - 16, kPanelH - 16, 26, 0xFF0C1F3A, 0xFF081428);
    FrameRounded(img, 16, 16, kPanelW - 32, kPanelH - 32, 20, 1.5f, 0x90BFE4FF);
    Band(img, kAchieveTopTen, 0xFF10243F);
    Band(img, kAchieveCups, 0xFF10243F);
    img.FillRect(int(kAchieveRuleX), 70, 3, kPanelH - 140, 0x80F2D27A);
    for (float row : {-250.0f, -110.0f, 60.0f, 200.0f})
        Band(img, {kBadgeBandLeft, kAchieveCy + row + kBadgeBandTop, kBadgeBandRight, kAchieveCy + row + kBadgeBandBottom},
             0xFF122A48);
    for (int i = 0; i < 4; ++i) {
        img.Ring(36.0f + float(i) * 10, float(kPanelH) - 36 - float(i) * 12, 3.0f + float(i), 1.3f, 0x90DFF4FF);
        img.Ring(float(kPanelW) - 36 - float(i) * 10, 36.0f + float(i) * 12, 3.0f + float(i), 1.3f, 0x90DFF4FF);
    }
    return img;
}

// The animals, white on the medal, centred at (cx, cy).
void Dolphin(Image& img, float cx, float cy, uint32_t c) {
    // Leaping from right to left: the body along an arch, thick behind the
    // head and thin toward the tail, the fin on its back.
    constexpr float kArcFrom = 3.5f, kArcTo = 5.9f;  // radians of the arch, head first
    auto at = [&](float t) {
        const float a = kArcFrom + (kArcTo - kArcFrom) * t;
        return std::pair{cx + 34 * std::cos(a), cy + 34 + 40 * std::sin(a)};
    };
    for (int i = 0; i <= 40; ++i) {
        const float t = float(i) / 40.0f;
        const auto [x, y] = at(t);
        img.FillCircle(x, y, 3.0f + 9.0f * std::sin(std::min(1.0f, t * 2.2f + 0.15f) * 3.1416f * 0.5f) * (1.1f - t), c);
    }
    const auto [hx, hy] = at(0.0f);
    Capsule(img, hx, hy, hx - 12, hy + 6, 4, 2.5f, c);  // the beak
    const auto [fx, fy] = at(0.45f);
    img.FillTriangle(fx - 10, fy, fx + 8, fy - 2, fx - 4, fy - 20, c);
    const auto [tx, ty] = at(1.0f);
    img.FillTriangle(tx, ty, tx + 14, ty - 8, tx + 6, ty + 10, c);  // the tail's flukes
    img.FillCircle(hx + 6, hy - 3, 2.5f, 0xFF10243A);
}

void Seahorse(Image& img, float cx, float cy, uint32_t c) {
    img.FillCircle(cx + 2, cy - 28, 12, c);
    Capsule(img, cx - 6, cy - 30, cx - 24, cy - 24, 5, 4, c);  // snout
    for (int i = 0; i <= 24; ++i) {
        const float t = float(i) / 24.0f;
        img.FillCircle(cx + 8 * std::sin(t * 4.0f) + 4, cy - 16 + 52 * t, 12 - 9 * t, c);
    }
    Capsule(img, cx + 2, cy + 36, cx - 10, cy + 30, 3, 2, c);  // curled tail
    img.FillTriangle(cx + 12, cy - 12, cx + 24, cy - 4, cx + 12, cy + 8, c);
    img.FillCircle(cx - 1, cy - 31, 2.5f, 0xFF10243A);
}

void Turtle(Image& img, float cx, float cy, uint32_t c, uint32_t shade) {
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) FillEllipse(img, cx + sx * 28, cy + sy * 16, 12, 7, c);
    img.FillCircle(cx + 44, cy, 10, c);
    FillEllipse(img, cx, cy, 36, 26, c);
    for (auto [dx, dy] : {std::pair{0.0f, 0.0f}, {-16.0f, -8.0f}, {16.0f, -8.0f}, {-16.0f, 9.0f}, {16.0f, 9.0f}})
        img.Ring(cx + dx, cy + dy, 7, 2, shade);
    img.FillCircle(cx + 47, cy - 3, 2.2f, 0xFF10243A);
}

Image Badge(int series, int metal) {
    Image img(kBadge, kBadge, 0);
    const Metal m = kMetalColours[metal];
    const float c = kBadge / 2.0f;
    const bool won = metal > 0;
    // A ribbon behind the medal for a badge won.
    if (won) {
        img.FillTriangle(c - 40, c + 20, c - 8, c + 30, c - 36, kBadge - 2, 0xFFD03A4A);
        img.FillTriangle(c + 40, c + 20, c + 8, c + 30, c + 36, kBadge - 2, 0xFF2E6AD0);
    }
    img.FillCircle(c, c - 6, 62, m.dark);
    img.FillCircle(c, c - 8, 56, m.light);
    img.FillCircle(c, c - 6, 46, won ? LerpArgb(m.dark, 0xFF0C2A4C, 0.35f) : 0xFF4A5058);
    img.Ring(c, c - 8, 56, 3, LerpArgb(m.light, 0xFFFFFFFF, 0.5f));
    const uint32_t figure = won ? 0xFFFFFFFF : 0xFF80868E;
    const float fy = c - 6;
    switch (series) {
    case 0: Dolphin(img, c, fy, figure); break;
    case 1: Seahorse(img, c, fy, figure); break;
    case 2: Starfish(img, c, fy, 34, figure); break;
    default: Turtle(img, c - 6, fy, figure, won ? 0xFF6A90B0 : 0xFF5A6068); break;
    }
    if (!won)  // faded: not yet won
        for (int y = 0; y < kBadge; ++y)
            for (int x = 0; x < kBadge; ++x) {
                const uint32_t p = img.At(x, y);
                img.Set(x, y, (uint32_t(float(p >> 24) * 0.8f) << 24) | (p & 0xFFFFFF));
            }
    return img;
}

struct PanelText {
    const char* key;
    const char* text;
};

// Goal texts may take two lines; the descriptions one.
const PanelText kTexts[] = {
    {"Top10", "Top ten"},
    {"Cups", "Cups"},
    {"Achievements", "Badges"},
    {"Bronze", "Bronze"},
    {"Silver", "Silver"},
    {"Gold", "Gold"},
    {"Bonus_Dolphin_Desc", "Dolphin: gold cups"},
    {"Bonus_Dolphin_Bronze", "Win 10 gold cups for the\nbronze dolphin."},
    {"Bonus_Dolphin_Silver", "Win 20 gold cups for the\nsilver dolphin."},
    {"Bonus_Dolphin_Gold", "Win 50 gold cups for the\ngold dolphin."},
    {"Bonus_Dolphin_Finish", "You have won the gold dolphin!"},
    {"Bonus_Seahorse_Desc", "Seahorse: total score"},
    {"Bonus_Seahorse_Bronze", "Score over 10000 in all for\nthe bronze seahorse."},
    {"Bonus_Seahorse_Silver", "Score over 50000 in all for\nthe silver seahorse."},
    {"Bonus_Seahorse_Gold", "Score over 100000 in all for\nthe gold seahorse."},
    {"Bonus_Seahorse_Finish", "You have won the gold seahorse!"},
    {"Bonus_Seastar_Desc", "Sea star: long shell chains"},
    {"Bonus_Seastar_Bronze", "Collect 13 shells in one chain\nfor the bronze sea star."},
    {"Bonus_Seastar_Silver", "Collect 16 shells in one chain\nfor the silver sea star."},
    {"Bonus_Seastar_Gold", "Collect 21 shells in one chain\nfor the gold sea star."},
    {"Bonus_Seastar_Finish", "You have won the gold sea star!"},
    {"Bonus_Turtle_Desc", "Turtle: no hint, no missed click"},
    {"Bonus_Turtle_Bronze", "Win a hidden-things level with\nno hint and no missed click."},
    {"Bonus_Turtle_Silver", "Win 2 hidden-things levels\nwith no hint or missed click."},
    {"Bonus_Turtle_Gold", "Win 4 hidden-things levels\nwith no hint or missed click."},
    {"Bonus_Turtle_Finish", "You have won the gold turtle!"},
    {"HiScores", "Records"},
    {"HiScores_Level", "Level"},
    {"HiScores_YourTime", "Time"},
    {"HiScores_YourScore", "Score"},
    {"HiScores_BestTime", "Best time"},
    {"HiScores_BestScore", "Best score"},
};

}  // namespace

void AddStatisticsContent(GameFolder& game) {
    game.Script(Source::Script, kMainScript).Include("statistics.zev");
    ResourceScript& script = game.Script(Source::Script, "statistics.zev");
    script.Comment("The level map's statistics panel and its badges.");
    game.AddPng(Source::Image, "guiachieve.png", AchievePanel());
    script.Texture({"guiAchieveTex", "guiachieve.png"});
    SpriteDecl panel;
    panel.name = "guiAchieve";
    panel.texture = "guiAchieveTex";
    panel.w = kPanelW;
    panel.h = kPanelH;
    script.Sprite(panel);  // the panel centres its own copy

    // One sheet: a row per series, a column per metal; each badge is drawn
    // from its top-left corner.
    Image sheet(kBadge * 4, kBadge * 4, 0);
    for (int s = 0; s < 4; ++s)
        for (int m = 0; m < 4; ++m) sheet.Paste(Badge(s, m), m * kBadge, s * kBadge);
    game.AddPng(Source::Image, "badges.png", sheet);
    script.Texture({"badgesTex", "badges.png"});
    for (int s = 0; s < 4; ++s)
        for (int m = 0; m < 4; ++m) {
            SpriteDecl b;
            b.name = std::string(kSeries[s]) + kMetals[m];
            b.texture = "badgesTex";
            b.x = float(m * kBadge);
            b.y = float(s * kBadge);
            b.w = b.h = kBadge;
            script.Sprite(b);
        }

    ResourceScript& texts = game.Script(Source::Lang, "statistics_texts.zev");
    game.Script(Source::Script, kMainScript).Include("statistics_texts.zev");
    texts.Comment("The statistics panels' texts.");
    for (const PanelText& k : kTexts) texts.Text(k.key, TextValue(k.text));
}

}  // namespace contentgen
