#include "frontend/cAchieve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FormatText.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxPsiSystem.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "engine/resources/druxResMgr.h"
#include "frontend/StatisticsText.h"
#include "frontend/cHiScore.h"
#include "game/Button.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/cTransition.h"
#include "game/panels/CentredCopy.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kPlayer = 0xFF8080FFu;
// The font's cells are taller than its letters: this sets its lines close.
constexpr float kTextLineSpacing = 0.55f;

const char* Text(const char* key) { return gResMgr ? gResMgr->TextByName(key) : ""; }

struct Series {
    const char* name;  // of the sprites and the texts
    float rowY;        // from the panel's centre
};
constexpr Series kSeriesRows[cAchieve::kSeries] = {
    {"Dolphin", -250.0f}, {"Seahorse", -110.0f}, {"Seastar", 60.0f}, {"Turtle", 200.0f}};
constexpr const char* kMetals[4] = {"Gray", "Bronze", "Silver", "Gold"};

struct Cup {
    const char* sprite;
    const char* text;
    float spriteX, textX;  // from the panel's centre
    int ProfileBlock::*count;
};
const Cup kCups[3] = {
    {"CupBronze", "Bronze", -455.0f, -400.0f, &ProfileBlock::bronzeCups},
    {"CupSilver", "Silver", -315.0f, -260.0f, &ProfileBlock::silverCups},
    {"CupGold", "Gold", -175.0f, -120.0f, &ProfileBlock::goldCups},
};

// Where the sparks circle while each item waits to be revealed, from the
// panel's centre: the three cups, then the four badges.
constexpr float kCircles[cAchieve::kRevealed][2] = {{-400, 170}, {-260, 170}, {-120, 170}, {70, -250},
                                                     {70, -110},  {70, 60},    {70, 200}};

// The goal text under a badge of each level: the next metal's goal, or
// the series finished.
std::string GoalKey(const char* series, int level) {
    static constexpr const char* kGoals[4] = {"Bronze", "Silver", "Gold", "Finish"};
    return std::string("Bonus_") + series + "_" + kGoals[std::clamp(level, 0, 3)];
}

}  // namespace

cAchieve::cAchieve()
    : font_(gResMgr ? gResMgr->FontByName("sevilla_decor") : nullptr),
      background_(CentredCopy("guiAchieve")),
      ok_(std::make_unique<Button>()),
      details_(std::make_unique<Button>()),
      hiScore_(std::make_unique<cHiScore>()),
      spark_(std::make_unique<druxSprite>("particles.png", 32.0f, 64.0f, 32.0f, 32.0f)) {
    details_->SetKind(BUTTON_DETAILS);
    for (int s = 0; s < kSeries; ++s)
        for (int m = 0; m < 4; ++m)
            badges_[size_t(s)][size_t(m)] = OwnedSpriteCopy((std::string(kSeriesRows[s].name) + kMetals[m]).c_str());
    for (size_t c = 0; c < cups_.size(); ++c) cups_[c] = OwnedSpriteCopy(kCups[c].sprite);
    // Centred on each particle, added onto what lies beneath.
    spark_->hotX = spark_->hotY = 16.0f;
    spark_->quad.blend = 0;
    emitter_ = std::make_unique<druxPsiSystem>("statistic.psi", spark_.get());
    sound_ = platform->LoadSound("statistic.wav");
}

cAchieve::~cAchieve() {
    emitter_.reset();
    platform->UnloadSound(sound_);
}

void cAchieve::SetBadgeLevels(int dolphin, int seahorse, int seastar, int turtle) {
    badgeLevel = {dolphin, seahorse, seastar, turtle};
    for (int& level : badgeLevel) level = std::clamp(level, 0, 3);
}

void cAchieve::Open() {
    state = kOpening;
    motion.Restart();
    revealed.fill(false);
}

void cAchieve::Reveal(float dt) {
    timer += 20.0f * dt;
    emitter_->SetEmitterPosition(emitterX + 50.0f * std::sin(timer), emitterY + 50.0f * std::cos(timer), false);
    if (!(timer > kRevealTime)) return;
    timer = 0.0f;
    const int item = state - kFirstReveal;
    revealed[size_t(item)] = true;
    ++state;
    if (item + 1 < kRevealed) {
        emitterX = motion.x + kCircles[item + 1][0];
        emitterY = motion.y + kCircles[item + 1][1];
    } else {
        emitter_->StopEmitting(false);
    }
}

void cAchieve::Update(float dt) {
    // One step after another: a step that ends hands over to the next state's
    // step in the same frame.
    if (state == kRecordsShown && hiScore_->IsClosed()) state = kOpen;
    if (state == kOpening && motion.Grow(dt)) {
        state = kFirstReveal;
        emitterX = motion.x + kCircles[0][0];
        emitterY = motion.y + kCircles[0][1];
        emitter_->StartEmittingAt(emitterX, emitterY);
        platform->StartSound(sound_, false);
        timer = 0.0f;
    }
    if (state >= kFirstReveal && state < kOpen) Reveal(dt);
    if (state == kOpen) {
        if (details_->WasClicked()) {
            hiScore_->Open();
            state = kRecordsShown;
        } else if (ok_->WasClicked()) {
            state = kClosing;
        }
    }
    if (state == kClosing && motion.Shrink(dt)) {
        state = kClosed;
        if (gTransition) gTransition->RequestCapture();
    }
    emitter_->Advance(dt);
    hiScore_->Update(dt);
    if (state >= kOpen) {  // also while shrinking, closed and under the records
        ok_->Update(dt);
        details_->Update(dt);
    }
}

void cAchieve::DrawTopTen(float x, float y, float xs, float ys) {
    font_->scale = 1.5f * xs;
    font_->SetTint(kWhite);
    font_->DrawString(x - 255.0f * xs, y - 305.0f * ys, FONT_ALIGN_CENTRE, Text("Top10"));
    font_->scale = 0.8f * xs;
    const auto lines = TopTenLines(gSave, gProfile);
    for (size_t r = 0; r < lines.size(); ++r) {
        const float ly = y - (250.0f - 25.0f * float(r)) * ys;
        font_->SetTint(lines[r].highlighted ? kPlayer : kWhite);
        font_->DrawString(x - 450.0f * xs, ly, FONT_ALIGN_LEFT, lines[r].text.c_str());
        font_->DrawString(x - 140.0f * xs, ly, FONT_ALIGN_CENTRE, std::to_string(lines[r].score).c_str());
    }
}

void cAchieve::DrawCups(float x, float y, float xs, float ys) {
    font_->scale = 1.5f * xs;
    font_->SetTint(kWhite);
    font_->DrawString(x - 255.0f * xs, y + 50.0f * ys, FONT_ALIGN_CENTRE, Text("Cups"));
    font_->scale = 0.8f * xs;
    for (size_t c = 0; c < cups_.size(); ++c) {
        if (!revealed[kBronzeCup + c]) continue;
        const Cup& cup = kCups[c];
        if (cups_[c]) cups_[c]->DrawTransformed(x + cup.spriteX * xs, y + 115.0f * ys, 0.0f, 0.66f * xs, 0.66f * ys);
        font_->DrawString(x + cup.textX * xs, y + 260.0f * ys, FONT_ALIGN_CENTRE,
                          FormatText("%s: %d", {Text(cup.text), gProfile.*cup.count}).c_str());
    }
}

void cAchieve::DrawBadges(float x, float y, float xs, float ys) {
    font_->scale = 1.5f * xs;
    font_->SetTint(kWhite);
    font_->DrawString(x + 240.0f * xs, y - 305.0f * ys, FONT_ALIGN_CENTRE, Text("Achievements"));
    font_->scale = 0.8f * xs;
    font_->lineSpacing = kTextLineSpacing;  // a goal text may take two lines
    for (int s = 0; s < kSeries; ++s) {
        const Series& series = kSeriesRows[s];
        const float by = y + series.rowY * ys;
        auto badge = [&](int metal) {
            if (druxSprite* sprite = badges_[size_t(s)][size_t(metal)].get())
                sprite->DrawTransformed(x, by, 0.0f, 0.66f * xs, 0.66f * ys);
        };
        badge(0);
        if (!revealed[size_t(kDolphin + s)]) continue;
        const int level = badgeLevel[size_t(s)];
        if (level > 0) badge(level);
        font_->DrawString(x + 120.0f * xs, by, FONT_ALIGN_LEFT,
                          Text((std::string("Bonus_") + series.name + "_Desc").c_str()));
        font_->DrawString(x + 120.0f * xs, by + 50.0f * ys, FONT_ALIGN_LEFT, Text(GoalKey(series.name, level).c_str()));
    }
}

void cAchieve::Draw() {
    if (state == kRecordsShown) {
        hiScore_->Draw();
        return;
    }
    const float x = motion.x, y = motion.y, xs = motion.xScale, ys = motion.yScale;
    if (background_) background_->DrawTransformed(x, y, motion.angle, xs, ys);
    if (font_) {
        DrawTopTen(x, y, xs, ys);
        DrawCups(x, y, xs, ys);
        DrawBadges(x, y, xs, ys);
    }
    emitter_->Draw();
    if (state >= kOpen) {  // also while shrinking, closed and under the records
        ok_->SetPosition(x, y + 335.0f * ys);
        details_->SetPosition(x - 255.0f * xs, y + 25.0f * ys);
        for (Button* b : {ok_.get(), details_.get()}) {
            b->SetScale(xs);
            b->Draw(1.0f);
        }
    }
}
