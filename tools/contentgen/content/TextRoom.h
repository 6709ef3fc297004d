// Where the generated pictures leave room for the texts the game draws on
// them, in each picture's own pixels: a text's ink must stay inside its box.
// The pictures are drawn round these boxes, and the generator's checks
// measure every text the game draws against them.
#pragma once

namespace contentgen::room {

struct Box {
    float left, top, right, bottom;
};

// The speech balloon "guiDialog": a body right of a tail whose point is the
// hot spot. The game starts the text 95 pixels in (40 from the far end when
// it mirrors the balloon) and 10 x the balloon's scale from the top, and
// stands the buttons with their centres 5 pixels above the point.
inline constexpr int kBalloonW = 500, kBalloonH = 180;
inline constexpr float kBalloonHotX = 0, kBalloonHotY = 170;
inline constexpr float kBalloonBodyLeft = 44, kBalloonBodyBottom = 162, kBalloonRim = 3;
inline constexpr Box kBalloonText{kBalloonBodyLeft + kBalloonRim + 10, kBalloonRim + 4, kBalloonW - kBalloonRim - 10,
                                  kBalloonBodyBottom - kBalloonRim - 6};
// The lowest ink of a balloon with buttons: they are 40 pixels high.
inline constexpr float kBalloonTextAboveButtons = kBalloonHotY - 5 - 20 - 4;

// The tool tip "ToolTip", hot spot (13, 9) (the game sets it): its paper
// below the tail.
inline constexpr int kToolTipW = 166, kToolTipH = 62;
inline constexpr Box kToolTipText{8, 20, kToolTipW - 8, 58};

// "guiResult", the result panel's picture, which the records table and the
// help panel draw too (the help pages cover it whole): a gold rim round a
// dark field, with a fine line inside the rim.
inline constexpr int kResultW = 720, kResultH = 480;
inline constexpr Box kResultText{22, 22, kResultW - 22, kResultH - 22};

// The records table's tab "guiButtonHSel1": the tabs stand 80 pixels apart.
inline constexpr int kTabW = 76, kTabH = 36;
inline constexpr Box kTabText{3, 3, kTabW - 3, kTabH - 3};

// "guiAchieve", the statistics panel: the top ten and the cups in the left
// column, one band per badge row in the right (rows at the centre's y -250,
// -110, +60 and +200), a rule between the columns.
inline constexpr int kAchieveW = 980, kAchieveH = 740;
inline constexpr float kAchieveCx = kAchieveW / 2.0f, kAchieveCy = kAchieveH / 2.0f;
inline constexpr Box kAchieveTopTen{kAchieveCx - 465, kAchieveCy - 256, kAchieveCx - 35, kAchieveCy + 10};
inline constexpr Box kAchieveCups{kAchieveCx - 465, kAchieveCy + 102, kAchieveCx - 35, kAchieveCy + 300};
inline constexpr float kAchieveRuleX = kAchieveCx - 14;
inline constexpr Box kAchieveInner{24, 24, kAchieveW - 24, kAchieveH - 24};
// A badge row's band, relative to the row's y.
inline constexpr float kBadgeBandLeft = kAchieveCx - 10, kBadgeBandRight = kAchieveCx + 460;
inline constexpr float kBadgeBandTop = -12, kBadgeBandBottom = 112;
inline constexpr float kBandMargin = 6;

// The level's top bar "guiGame" (drawn at the screen's top left): the level
// name's place, and the middle where the clock's words and digits stand
// over the gauge's window.
inline constexpr float kGaugeX = 462, kGaugeW = 96, kGaugeTop = 26, kGaugeBottom = 50;
inline constexpr Box kBarName{147, 0, 420, 44};
inline constexpr Box kBarMiddle{426, 4, 598, kGaugeTop};

// The hidden-object list's sail "aquaParus" (drawn from the panel's x, at
// the top of the screen): its luff slants from (60, 30) to (170, 430) and
// its cloth goes on past the screen's right edge.
inline constexpr float SailLuffX(float y) { return 60.0f + (y - 30.0f) * 110.0f / 400.0f; }
inline constexpr int kSailW = 272, kSailH = 440;

}  // namespace contentgen::room
