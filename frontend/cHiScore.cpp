/*
 * Runs and draws a growing panel with a table of level records, one tab of ten levels at a time.
 * State and motion come from GrowPanel: Update steps them and takes clicks while the panel is
 * open, and Draw lays out the page by the same motion. Without a font the background and buttons
 * are still drawn and the texts are left out.
 */
#include "frontend/cHiScore.h"

#include <algorithm>
#include <string>

#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/StatisticsText.h"
#include "game/Button.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cTransition.h"
#include "game/panels/CentredCopy.h"

namespace {

constexpr float kTabOffsets[cHiScore::kTabs] = {-280, -200, -120, -40, 40, 120, 200, 280};
constexpr const char* kTabLabels[cHiScore::kTabs] = {"1-10",  "11-20", "21-30", "31-40",
                                                     "41-50", "51-60", "61-70", "71-80"};
constexpr uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kYellow = 0xFFFFFF00u;
constexpr float kTabRoom = 72.0f;   // of the 80 between two tabs' centres
constexpr float kColumnGap = 6.0f;

const char* Text(const char* key) { return gResMgr ? gResMgr->TextByName(key) : ""; }

}  // namespace

cHiScore::cHiScore()
    : font_(gResMgr ? gResMgr->FontByName("sevilla_decor") : nullptr),
      background_(CentredCopy("guiResult")),
      ok_(std::make_unique<Button>()) {
    for (auto& t : tabs_) {
        t = std::make_unique<Button>();
        t->SetKind(BUTTON_HSEL);
    }
}

cHiScore::~cHiScore() = default;

void cHiScore::Update(float dt) {
    // Separate tests instead of an else chain let one call pass through several states: the step
    // that completes the opening can be followed by a click, and an OK click starts the closing
    // motion in the same frame.
    if (state == kOpening) StepMotion(dt);
    if (state == kOpen) {
        if (ok_->WasClicked()) {
            state = kClosing;
        } else {
            for (int t = 0; t < kTabs; ++t)
                if (tabs_[size_t(t)]->WasClicked()) {
                    tab = t;
                    break;
                }
        }
    }
    if (state == kClosing) {
        StepMotion(dt);
        // Reached in the frame in which the closing ends; later calls skip this block, so the
        // capture is requested once per closing.
        if (state == kClosed && gTransition) gTransition->RequestCapture();
    }
    ok_->Update(dt);
    for (auto& t : tabs_) t->Update(dt);
}

void cHiScore::Draw() {
    const float x = motion.x, y = motion.y, xs = motion.xScale, ys = motion.yScale;
    if (background_) background_->DrawTransformed(x, y, motion.angle, xs, ys);
    // A text too wide for the room up to the next column or tab, as a font
    // wider than the table was laid out for gives it, is drawn smaller.
    auto text = [&](float scale, uint32_t colour, float tx, float ty, int align, const char* s, float room = 0.0f) {
        // Set before measuring, because the width depends on the scale. A text 150 wide at 0.6 in
        // a room of 120 is drawn at 0.6 * 120 / 150 = 0.48; a room of 0 sets no limit.
        font_->scale = scale;
        if (room > 0.0f) {
            const float width = font_->TextWidth(s, false);
            if (width > room) font_->scale = scale * room / width;
        }
        font_->SetTint(colour);
        font_->DrawString(tx, ty, align, s);
    };
    if (font_) text(1.5f * xs, kWhite, x, y - 129.0f * ys, FONT_ALIGN_CENTRE, Text("HiScores"));
    auto place = [&](Button& b, float bx, float by) {
        b.SetPosition(bx, by);
        b.SetScale(xs);
        b.Draw(1.0f);
    };
    place(*ok_, x, y + 202.0f * ys);
    for (int t = 0; t < kTabs; ++t) place(*tabs_[size_t(t)], x + kTabOffsets[t] * xs, y + 155.0f * ys);
    if (!font_) return;
    // All tab labels at one size: that of the widest, when it must shrink.
    font_->scale = xs;
    float widest = 0.0f;
    for (const char* label : kTabLabels) widest = std::max(widest, font_->TextWidth(label, false));
    // widest was measured at scale xs, so it is compared with the room at that scale: at xs 1 a
    // widest label of 90 gives 72 / 90 = 0.8 for the whole row of tabs.
    const float tabScale = widest > kTabRoom * xs ? xs * kTabRoom * xs / widest : xs;
    for (int t = 0; t < kTabs; ++t)
        text(tabScale, kRed, x + kTabOffsets[t] * xs, y + 134.0f * ys, FONT_ALIGN_CENTRE, kTabLabels[t]);

    // The columns' left ends, from the centre; each text keeps clear of the next.
    constexpr float kColumns[] = {-315.0f, -245.0f, -195.0f, -140.0f, 90.0f, 340.0f};
    // The sixth entry of kColumns is no column but the right end of the fifth. For column 0 the
    // room is -245 + 315 - 6 = 64.
    auto room = [&](int column) { return kColumns[column + 1] - kColumns[column] - kColumnGap; };
    const float headY = y - 84.0f * ys;
    const float head = 0.55f * xs;
    const char* headings[] = {"HiScores_Level", "HiScores_YourTime", "HiScores_YourScore", "HiScores_BestTime",
                              "HiScores_BestScore"};
    for (int c = 0; c < 5; ++c)
        text(head, kYellow, x + kColumns[c] * xs, headY, FONT_ALIGN_LEFT, Text(headings[c]), room(c) * xs);
    // The value columns stand at fixed distances from the centre, unscaled.
    const float row = 0.6f * xs;
    for (int r = 0; r < kRowsPerTab; ++r) {
        const int n = tab * kRowsPerTab + r;
        if (n < 0 || n >= kLevelCount) break;
        const LevelRecordRow values = LevelRecordsRow(n, gSave, gProfile);
        // Ten rows 20 apart, from 64 above the centre to 116 below it at full size.
        const float ry = y - float(64 - 20 * r) * ys;
        text(row, kYellow, x + kColumns[0] * xs, ry, FONT_ALIGN_LEFT, values.level.c_str(), room(0) * xs);
        const std::string* cells[] = {&values.yourTime, &values.yourScore, &values.bestTime, &values.bestScore};
        for (int c = 1; c < 5; ++c)
            text(row, kYellow, x + kColumns[c], ry, FONT_ALIGN_LEFT, cells[c - 1]->c_str(), room(c));
    }
}
