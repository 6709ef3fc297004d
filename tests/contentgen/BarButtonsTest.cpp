// The buttons of the level's bar and of the map's bar, each placed as its
// bar tests it, from the sizes of the generated pictures: no button answers
// over another, so a click on any button that shows is that button's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "support/GeneratedContent.h"

namespace {

struct Area {
    const char* button;
    float x1, y1, x2, y2;
};

struct Size {
    float w = 0.0f, h = 0.0f;
};

std::ostream& operator<<(std::ostream& out, const Area& a) {
    return out << a.button << " (" << a.x1 << ", " << a.y1 << ") to (" << a.x2 << ", " << a.y2 << ")";
}

// The level's bar leaves the right and bottom edges out; the map's takes
// them in.
bool Overlap(const Area& a, const Area& b, bool edgesIn) {
    if (edgesIn) return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

class BarButtons : public GeneratedContent {
protected:
    Size Of(const char* sprite) const {
        const druxSprite* s = gResMgr->SpriteByName(sprite);
        EXPECT_NE(s, nullptr) << sprite;
        return s ? Size{s->w, s->h} : Size{};
    }
};

TEST_F(BarButtons, NoButtonAnswersOverAnother) {
    // The level's bar: Pause and Menu by their lit pictures' widths, Hint
    // by its own picture, Help, Skip and Settings all by Help's.
    const Size pause = Of("guiButtonPauseHi"), menu = Of("guiButtonMenuHi"), hint = Of("guiButtonHintN");
    const Size help = Of("guiButtonHelpN");
    // The map's bar: every button by its lit picture.
    const Size play = Of("guiButtonPlayHi"), newGame = Of("guiButtonNewGameHi"), achieve = Of("guiButtonAchieveHi");
    const Size settingsLit = Of("guiButtonSettingsHi"), helpLit = Of("guiButtonHelpHi");
    const struct {
        const char* bar;
        bool edgesIn;
        std::vector<Area> areas;
    } bars[] = {
        {"the level's bar",
         false,
         {{"Pause", 1024 - pause.w, 6, 1024, 78},
          {"Menu", 0, 6, menu.w, 78},
          {"Hint", 62, 63, 62 + hint.w, 63 + hint.h},
          {"Help", 88, 13, 88 + help.w, 13 + help.h},
          {"Skip", 920, 63, 920 + help.w, 63 + help.h},
          {"Settings", 894, 13, 894 + help.w, 13 + help.h}}},
        {"the map's bar",
         true,
         {{"Play", 1024 - play.w, 6, 1024, 78},
          {"Menu", 0, 6, menu.w, 78},
          {"NewGame", 62, 63, 62 + newGame.w, 63 + newGame.h},
          {"Achieve", 920, 63, 920 + achieve.w, 63 + achieve.h},
          {"Settings", 894, 13, 894 + settingsLit.w, 13 + settingsLit.h},
          {"Help", 88, 13, 88 + helpLit.w, 13 + helpLit.h}}},
    };
    for (const auto& b : bars)
        for (size_t i = 0; i < b.areas.size(); ++i) {
            const Area& a = b.areas[i];
            EXPECT_TRUE(a.x1 < a.x2 && a.y1 < a.y2) << b.bar << ": " << a << " answers nowhere";
            for (size_t j = i + 1; j < b.areas.size(); ++j)
                EXPECT_FALSE(Overlap(a, b.areas[j], b.edgesIn)) << b.bar << ": " << a << " reaches into " << b.areas[j];
        }
}

}  // namespace
