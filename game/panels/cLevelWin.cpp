/*
 * Runs the result panel as a state machine. SetResults copies the figures into plain fields, Open
 * starts the cycle, Update moves state forward and sets the revealed flags, and Draw shows the
 * lines whose flags are set. The reveal states share one spark emitter and one counter, wobble_,
 * which is both the phase of the swing and the timer of the step. Draw still reads
 * gProfile.timeless and the record holders' names live, so those must stay those of the finished
 * level while the panel shows.
 */
#include "game/panels/cLevelWin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/FormatText.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxPsiSystem.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "engine/resources/druxResMgr.h"
#include "game/Button.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "game/panels/CentredCopy.h"

namespace {

const char* Text(const char* key) { return gResMgr ? gResMgr->TextByName(key) : ""; }

// Both tables are indexed by cup - 1, so their order must follow the cup codes 1 to 3.
constexpr const char* kCupSprites[3] = {"CupBronze", "CupSilver", "CupGold"};
constexpr const char* kCupTexts[3] = {"BronzeCup", "SilverCup", "GoldCup"};
// Colours hold alpha in the top byte, then red, green and blue.
constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kWhite = 0xFFFFFFFFu;

// A holder's name from the shared record, which came from a file: never
// read past its field.
std::string Holder(const char (&name)[kRecordTextSize]) { return std::string(name, strnlen(name, sizeof name)); }

}  // namespace

cLevelWin::cLevelWin()
    : font_(gResMgr ? gResMgr->FontByName("sevilla_decor") : nullptr),
      panel_(CentredCopy("guiResult")),
      ok_(std::make_unique<Button>()),
      spark_(std::make_unique<druxSprite>("particles.png", 32.0f, 64.0f, 32.0f, 32.0f)) {
    for (int i = 0; i < 3; ++i) cups_[i] = OwnedSpriteCopy(kCupSprites[i]);
    // Centred, so the stream stands on its emitter; additive.
    spark_->hotX = spark_->hotY = 16.0f;
    spark_->quad.blend = 0;
    // The particle system gets a bare pointer to spark_, which the panel goes on owning, so the
    // sprite must be built first.
    sparks_ = std::make_unique<druxPsiSystem>("statistic.psi", spark_.get());
    sound_ = platform->LoadSound("statistic.wav");
}

// The particle system goes first because it was built on spark_, which is destroyed with the
// members afterwards.
cLevelWin::~cLevelWin() {
    sparks_.reset();
    platform->UnloadSound(sound_);
}

void cLevelWin::SetResults(int levelIndex, float elapsedSeconds, bool timeRecord_, bool scoreRecord_, int rank,
                           bool dolphin_, bool seahorse_, bool seastar_, bool turtle_) {
    // Draw indexes the record tables in gSave with this, so it is held inside them.
    level = std::clamp(levelIndex, 0, kLevelCount - 1);
    // The cap keeps the cast within int. 125.7 seconds become 125, shown as 02:05.
    const int e = elapsedSeconds > 0.0f ? static_cast<int>(std::min(elapsedSeconds, 3.6e6f)) : 0;
    minutes = e / 60;
    seconds = e % 60;
    // Ten points for each whole 1000 of timeLeft: 42700 gives 42 and a bonus of 420. The clamp
    // comes before the cast and keeps the product, at most 2.0e9, inside an int.
    timeBonus = 10 * static_cast<int>(std::clamp(gProfile.timeLeft / 1000.0f, -2.0e8f, 2.0e8f));
    // A levelScore of -1 marks a skipped level, which shows 0 points and no cup.
    const bool skipped = gProfile.levelScore == -1;
    levelScore = skipped ? 0 : gProfile.levelScore;
    if (skipped) {
        cup = 0;
    } else if (gProfile.timeless) {
        cup = 1;
    } else {
        // A level without a limit counts as done in no time, as its bar shows.
        const float r =
            gProfile.timeLimit > 0 ? gProfile.timeLeft / float(static_cast<uint32_t>(gProfile.timeLimit)) : 1.0f;
        // The limits are strict: 90000 left of 120000 is exactly 0.75 and gives silver, not gold.
        cup = r > 0.75f ? 3 : r > 0.5f ? 2 : r > 0.25f ? 1 : 0;
    }
    totalScore = gProfile.totalScore;
    timeRecord = timeRecord_;
    scoreRecord = scoreRecord_;
    topTenRank = rank;
    dolphin = dolphin_, seahorse = seahorse_, seastar = seastar_, turtle = turtle_;
}

// Keeps the figures of the last SetResults; only the motion and the reveal start over.
void cLevelWin::Open() {
    state = 1;
    motion.Restart();
    std::fill(std::begin(revealed), std::end(revealed), false);
}

// One reveal step. The counter gains 20 a second and ends the step past 5, after about a quarter
// of a second. Then the flag is set and the emitter's base moves to the next line, where the next
// state's first call puts the stream.
void cLevelWin::Reveal(float dt, int flag, float nextOffset) {
    wobble_ += 20.0f * dt;
    sparks_->SetEmitterPosition(emitterX_ + 30.0f * std::sin(wobble_), emitterY_, false);
    if (!(wobble_ > 5.0f)) return;
    wobble_ = 0.0f;
    revealed[flag] = true;
    ++state;
    emitterX_ = motion.x + 80.0f;
    emitterY_ = motion.y + nextOffset;
}

// Takes at most one state step per call. The sparks and the button are updated in every state, so
// sparks still alive go on moving after the panel has closed.
void cLevelWin::Update(float dt) {
    switch (state) {
    case 1:
        if (motion.Grow(dt)) {
            state = 2;
            emitterX_ = motion.x + 80.0f;
            emitterY_ = motion.y - 122.0f;
            sparks_->StartEmittingAt(emitterX_, emitterY_);
            wobble_ = 0.0f;
            platform->StartSound(sound_, false);
        }
        break;
    // Each offset passed here is the emitter height for the following state, not for this one.
    case 2: Reveal(dt, 0, -75.0f); break;
    case 3: Reveal(dt, 1, -28.0f); break;
    case 4: Reveal(dt, 2, 17.0f); break;
    case 5: Reveal(dt, 3, 58.0f); break;
    // Sets the time line's flag without a wait of its own; the emitter already stands at the 58
    // offset for state 7.
    case 6:
        revealed[4] = true;
        state = 7;
        break;
    // Swings the stream as Reveal does, but ends it instead of moving it on. The counter starts at
    // 0 because state 5 reset it.
    case 7:
        wobble_ += 20.0f * dt;
        sparks_->SetEmitterPosition(emitterX_ + 30.0f * std::sin(wobble_), emitterY_, false);
        if (wobble_ > 5.0f) {
            revealed[5] = true;
            sparks_->StopEmitting(false);
            state = 8;
        }
        break;
    case 8:
        // A click during the reveals stays latched in the button.
        if (ok_->WasClicked()) state = 9;
        break;
    case 9:
        if (motion.Shrink(dt)) state = kClosed;
        break;
    default: break;
    }
    sparks_->Advance(dt);
    ok_->Update(dt);
}

// Label and value meet around a 20 pixel gap, from 160 to 180. The offsets shrink with the panel
// so that the text stays on it. It sets no tint and uses the one in force.
void cLevelWin::DrawLine(float dy, const char* label, const char* value) {
    const float x = motion.x, y = motion.y + dy * motion.yScale, sx = motion.xScale;
    font_->DrawString(x + 160.0f * sx, y, FONT_ALIGN_RIGHT, label);
    font_->DrawString(x + 180.0f * sx, y, FONT_ALIGN_LEFT, value);
}

// Leaves its colour set in the font, so the white lines have to be drawn before any call to this.
void cLevelWin::DrawCentred(float dy, uint32_t colour, const std::string& text) {
    font_->SetTint(colour);
    font_->DrawString(motion.x, motion.y + dy * motion.yScale, FONT_ALIGN_CENTRE, text.c_str());
}

void cLevelWin::Draw() {
    const float x = motion.x, y = motion.y, sx = motion.xScale, sy = motion.yScale;
    if (!(sx > 0.0f)) {
        // Shrunk to nothing (or never opened): only sparks still alive show,
        // and the button cannot be hit.
        ok_->SetScale(0.0f);
        sparks_->Draw();
        return;
    }
    if (panel_) panel_->DrawTransformed(x, y, motion.angle, sx, sy);
    if (cup >= 1 && cup <= 3 && cups_[cup - 1])
        cups_[cup - 1]->DrawTransformed(x - 320.0f * sx, y - 140.0f * sy, 0.0f, sx, sy);
    if (font_) {
        font_->scale = 0.8f * sx;
        font_->SetTint(kWhite);
        if (cup >= 1 && cup <= 3) font_->DrawString(x - 230.0f * sx, y, FONT_ALIGN_CENTRE, Text(kCupTexts[cup - 1]));
        char number[32];
        // The one buffer serves all values in turn, so each must be drawn before the next is
        // formatted.
        std::snprintf(number, sizeof number, "%i", levelScore);
        if (revealed[1]) DrawLine(-85.0f, Text("LevelScore"), number);
        std::snprintf(number, sizeof number, "%i", totalScore);
        if (revealed[2]) DrawLine(-60.0f, Text("TotalScore"), number);
        const bool timed = !gProfile.timeless;
        if (timed) {
            std::snprintf(number, sizeof number, "%02i:%02i", minutes, seconds);
            if (revealed[4]) DrawLine(-35.0f, Text("LevelTime2"), number);
            std::snprintf(number, sizeof number, "%i", timeBonus);
            if (revealed[5]) DrawLine(-10.0f, Text("TimeBonus"), number);
            DrawCentred(65.0f, timeRecord ? kRed : kGreen,
                        timeRecord ? Text("TimeRecord")
                                   : std::string(Text("NoTimeRecord")) + " " + Holder(gSave.bestTimeName[level]) + ".");
            DrawCentred(90.0f, scoreRecord ? kRed : kGreen,
                        scoreRecord
                            ? Text("ScoreRecord")
                            : std::string(Text("NoScoreRecord")) + " " + Holder(gSave.bestScoreName[level]) + ".");
        }
        // The row number of the first achievement line. With 9 it stands at 25 * 9 - 110 = 115,
        // one row below the score record at 90; a timeless level has no record lines, so 7 puts it
        // at 65.
        int n = timed ? 9 : 7;
        auto achievement = [&](bool earned, const std::string& text) {
            // A line not earned uses no row, so the earned ones close up.
            if (!earned) return;
            DrawCentred(25.0f * float(n) - 110.0f, kRed, text);
            ++n;
        };
        achievement(dolphin, Text("AchieveDolphin"));
        achievement(seahorse, Text("AchieveSeahorse"));
        achievement(seastar, Text("AchieveSeastar"));
        achievement(turtle, Text("AchieveTurtle"));
        // A rank of -1 means there is no top ten line to show.
        achievement(topTenRank != -1, FormatText(Text("AchieveTOP10"), {topTenRank}));
    }
    sparks_->Draw();
    ok_->SetPosition(x, y + 202.0f * sy);
    ok_->SetScale(sx);
    ok_->Draw(1.0f);
}
