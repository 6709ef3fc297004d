/*
 * Runs the level bar: it slides in and out, finds the hovered and clicked buttons, and lets the
 * displayed time and score run after the profile's values. Show and Hide only start a slide;
 * Update carries it out and looks at the buttons once the bar is shown and at rest. HitRect is the
 * common source of the button areas, used through Covers by both the hover code and TakesPressAt,
 * so what reacts to the mouse is also what keeps a press from counting as a miss in the game.
 * Result turns the stored click flags into one code, and the functions after it turn displayed
 * values into colour, height and text.
 */
#include "game/hud/GameGui.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/druxBounds.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"
#include "engine/resources/druxResMgr.h"
#include "game/ProfileBlock.h"

namespace {

druxSprite* Shared(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }
druxBitmapFont* SharedFont(const char* name) { return gResMgr ? gResMgr->FontByName(name) : nullptr; }

// Indexed by Button, like kHover, so both tables must keep the enum's order.
constexpr const char* kNormal[GameGui::kButtons] = {"guiButtonPauseN", "guiButtonMenuN",     "guiButtonHintN",
                                                    "guiButtonHelpN",  "guiButtonSettingsN", "guiButtonSkipN"};
constexpr const char* kHover[GameGui::kButtons] = {"guiButtonPauseHi", "guiButtonMenuHi",     "guiButtonHintHi",
                                                   "guiButtonHelpHi",  "guiButtonSettingsHi", "guiButtonSkipHi"};

// A missing picture counts as 0 wide, which leaves HitRect an area without width instead of a null
// access.
float Width(const druxSprite* s) { return s ? s->w : 0.0f; }
float Height(const druxSprite* s) { return s ? s->h : 0.0f; }

// A value moved toward a target by at most step, never past it.
float Toward(float value, float target, float up, float down) {
    // The limit makes the value land exactly on the target: 990 moving by 20 toward 1000 stops at
    // 1000.
    if (value < target) return std::min(value + up, target);
    if (value > target) return std::max(value - down, target);
    return value;
}

}  // namespace

GameGui::GameGui()
    : numberFont_(SharedFont("num")),
      nameFont_(SharedFont("font4")),
      tooltipFont_(SharedFont("arial_pro")),
      bar_(Shared("guiGame")),
      emptyFrame_(Shared("guiButtonEmpty")),
      clearFrame_(Shared("guiButtonClear")),
      glow_(OwnedSpriteCopy("RayGlow")),
      balloon_(Shared("ToolTip")),
      timeScroll_(Shared("guiTimeScroll")),
      scoreText_(Shared("guiScoreText")),
      timeText_(Shared("guiTimeText")) {
    for (int b = 0; b < kButtons; ++b) {
        normal_[b] = Shared(kNormal[b]);
        hover_[b] = Shared(kHover[b]);
    }
    Reset();
}

GameGui::~GameGui() = default;

void GameGui::Reset() {
    // -100 is fully hidden and 0 fully out; Slide keeps the offset between the two.
    offset_ = -100.0f;
    showing_ = sliding_ = false;
    // Skip and Settings keep theirs: both are computed afresh on every frame
    // the bar is shown and still, before anything reads them.
    for (Button b : {kPause, kMenu, kHint, kHelp}) clicked_[b] = hovered_[b] = false;
    pressSeen_ = false;
    phase_ = 0.0f;
    for (Button b : {kPause, kMenu, kHelp}) hoverGlow_[b] = 0.0f;
    slideSpeed_ = 0.1f;
    shownTime_ = 0.0f;
    timeLimit_ = 1.0f;
    levelNumber_ = 0;
    shownScore_ = 0.0f;
    counting_ = true;
}

void GameGui::Show() {
    // A bar still sliding out refuses too: it has to come to rest before it can be shown again.
    if (showing_ || sliding_) return;
    showing_ = sliding_ = true;
    slideSpeed_ = 20.1f;
    // Time and score start at their current values, so the bar doesn't count up from zero as it
    // appears; Count animates later changes only.
    shownTime_ = gProfile.timeLeft;
    // A limit of zero or less becomes 0, which the time bar functions treat as no limit: full and
    // green.
    timeLimit_ = gProfile.timeLimit > 0 ? float(static_cast<uint32_t>(gProfile.timeLimit)) : 0.0f;
    levelNumber_ = gProfile.currentLevel + 1;
    shownScore_ = float(gProfile.totalScore) + float(gProfile.levelScore);
}

void GameGui::Hide() {
    if (!IsShown()) return;
    showing_ = false;
    sliding_ = true;
    slideSpeed_ = 1.0f;
}

int GameGui::BarOffset() const { return static_cast<int>(offset_); }

// Areas for the bar at rest, whatever its offset. Pause and Menu hang on the screen's edges and
// take their width from the hover picture. Skip and Settings borrow the Help picture's size: if
// that is 40 px wide, Settings reaches from 894 to 934.
GameGui::Rect GameGui::HitRect(Button b) const {
    const druxSprite* help = normal_[kHelp];
    switch (b) {
    case kPause: return {1024.0f - Width(hover_[kPause]), 6.0f, 1024.0f, 78.0f};
    case kMenu: return {0.0f, 6.0f, Width(hover_[kMenu]), 78.0f};
    case kHint: return {62.0f, 63.0f, 62.0f + Width(normal_[kHint]), 63.0f + Height(normal_[kHint])};
    case kHelp: return {88.0f, 13.0f, 88.0f + Width(help), 13.0f + Height(help)};
    case kSkip: return {920.0f, 63.0f, 920.0f + Width(help), 63.0f + Height(help)};
    case kSettings: return {894.0f, 13.0f, 894.0f + Width(help), 13.0f + Height(help)};
    default: return {0, 0, 0, 0};
    }
}

bool GameGui::Covers(Button b, float x, float y, bool hiddenObject) const {
    // Hint and Skip are drawn only in the hidden-object game; elsewhere an
    // invisible area must not skip the level.
    if (!hiddenObject && (b == kHint || b == kSkip)) return false;
    const Rect r = HitRect(b);
    return druxBounds{r.x1, r.y1, r.x2, r.y2, false}.Contains(x, y);
}

bool GameGui::TakesPressAt(float x, float y, bool hiddenObject) const {
    if (!IsShown()) return false;
    for (int b = 0; b < kButtons; ++b)
        if (Covers(Button(b), x, y, hiddenObject)) return true;
    return false;
}

void GameGui::Update(float dt, bool hiddenObject) {
    phase_ += 1.5f * dt;
    // Slide goes first, so a bar that comes to rest in this update already handles its buttons in
    // it.
    Slide(dt);
    if (sliding_)
        for (Button b : {kPause, kMenu, kHelp}) hoverGlow_[b] = std::max(0.0f, hoverGlow_[b] - 2.0f * dt);
    if (showing_ && !sliding_)
        HoverButtons(dt, hiddenObject);
    else
        pressSeen_ = false;
    if (counting_) Count(dt);
}

void GameGui::Slide(float dt) {
    if (showing_) {
        // Starts fast and brakes: from 20.1 the speed loses a fraction of itself each update, but
        // the floor of 1 keeps at least 20 px/s. At 60 updates a second the bar is out in about
        // 0.37 s.
        slideSpeed_ = std::max(1.0f, slideSpeed_ - 2.0f * dt * slideSpeed_);
        offset_ += 20.0f * dt * slideSpeed_;
        if (offset_ > 0.0f) {
            offset_ = 0.0f;
            sliding_ = false;
        }
    } else {
        // The opposite of sliding in: it starts at 1 and gathers speed, and is gone after about
        // 0.48 s at 60 updates a second.
        slideSpeed_ += 8.0f * dt * slideSpeed_;
        offset_ -= 20.0f * dt * slideSpeed_;
        if (offset_ < -100.0f) {
            offset_ = -100.0f;
            sliding_ = false;
        }
    }
}

void GameGui::HoverButtons(float dt, bool hiddenObject) {
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    // A release clicks when the bar saw its press in an earlier frame, or
    // when its press came this frame too, before it (a tap). A release that
    // comes before this frame's press ends an older press, which the bar
    // may never have seen.
    const bool seenBefore = pressSeen_;
    const bool released = platform->KeyWentDownThenUp(DRUX_BUTTON_LEFT) ||
                          (seenBefore && platform->KeyWentUp(DRUX_BUTTON_LEFT));
    // Kept only while the button stays down, which is why the old value is saved above: on the
    // frame of the release this becomes false, yet the release must still count.
    pressSeen_ = platform->KeyIsDown(DRUX_BUTTON_LEFT) && (seenBefore || platform->KeyWentDown(DRUX_BUTTON_LEFT));
    bool anyHovered = false;
    for (Button b : {kPause, kMenu, kHint, kHelp, kSettings, kSkip}) {
        if (Covers(b, mx, my, hiddenObject)) {
            if (b != kHint) hoverGlow_[b] = std::min(1.0f, hoverGlow_[b] + 2.0f * dt);
            hovered_[b] = true;
            // The click goes to the button under the cursor at the release, wherever the press
            // began.
            clicked_[b] = released;
            anyHovered = true;
        } else {
            if (b != kHint) hoverGlow_[b] = std::max(0.0f, hoverGlow_[b] - 2.0f * dt);
            hovered_[b] = clicked_[b] = false;
        }
    }
    if (hovered_[kSkip]) {
        skipScale_ = std::min(1.05f, skipScale_ + 0.3f * dt);
        // Holding the button outweighs the growth above, a net 0.7 a second downward, but the
        // picture stays at 1.02 or more while hovered.
        if (platform->KeyIsDown(DRUX_BUTTON_LEFT)) skipScale_ = std::max(1.02f, skipScale_ - dt);
    } else {
        skipScale_ = std::max(1.0f, skipScale_ - 0.3f * dt);
    }
    tooltip_ = anyHovered ? std::min(1.0f, tooltip_ + 4.0f * dt) : std::max(0.0f, tooltip_ - 4.0f * dt);
}

void GameGui::Count(float dt) {
    // In milliseconds of clock per second: the 10,000 ms misclick penalty runs off the display in
    // about 0.07 s.
    shownTime_ = Toward(shownTime_, gProfile.timeLeft, 150000.0f * dt, 150000.0f * dt);
    const float score = float(gProfile.totalScore) + float(gProfile.levelScore);
    // Gains count up slowly, losses fall ten times as fast: 250 points up take 2.5 s, 250 down a
    // quarter second.
    shownScore_ = Toward(shownScore_, score, 100.0f * dt, 1000.0f * dt);
}

int GameGui::Result() const {
    constexpr struct {
        Button button;
        int code;
    } kOrder[] = {{kPause, GAMEGUI_PAUSE}, {kMenu, GAMEGUI_MENU}, {kHint, GAMEGUI_HINT},
                  {kHelp, GAMEGUI_HELP},   {kSkip, GAMEGUI_SKIP}, {kSettings, GAMEGUI_SETTINGS}};
    // The first clicked button in this order wins. Reading doesn't clear the flag, so asking again
    // before the next update gives the same code.
    for (const auto& o : kOrder)
        if (clicked_[o.button]) return o.code;
    return GAMEGUI_NONE;
}

uint32_t GameGui::TimeBarTint(float shown, float limit) {
    // Written as a negation so that a NaN limit ends here too, before the division.
    if (!(limit > 0.0f)) return 0xFF00FF00u;
    const float r = shown / limit;
    auto Channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f)); };
    if (r <= 0.2f) return 0xFFFF0000u;
    // Red turns to yellow as green is mixed in: 35,000 of 100,000 ms is halfway from 20 to 50
    // percent, so green is 127 and the tint 0xFFFF7F00.
    if (r < 0.5f) return 0xFFFF0000u | Channel((shown - 0.2f * limit) / (0.3f * limit) * 255.0f) << 8;
    if (r < 0.7f) return 0xFFFFFF00u;
    // Yellow turns to green as red is taken out; the cap keeps a time above the limit at pure
    // green.
    const float toGreen = std::min(1.0f, (shown - 0.7f * limit) / (0.3f * limit));
    return 0xFF00FF00u | Channel(255.0f - toGreen * 255.0f) << 16;
}

float GameGui::TimeBarFill(float shown, float limit, float h) {
    if (!(limit > 0.0f)) return h;
    // In proportion to the time, within the bar: 30 s of 120 s fill 10 px of a 40 px bar.
    return std::clamp(h * shown / limit, 0.0f, h);
}

std::string GameGui::ClockText(float shownMs) {
    // Negative and NaN times show as 00:00. Fractions of a second are dropped and whole hours
    // vanish: 125,999 ms gives 02:05, and 3,600,000 ms gives 00:00 again.
    const long long t = shownMs > 0.0f ? static_cast<long long>(shownMs) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02i:%02i", int(t % 3600000 / 60000), int(t % 60000 / 1000));
    return text;
}

std::string GameGui::ScoreText(float shownScore) {
    char text[32];
    // The clamp keeps the cast within the range of int. The score is truncated and padded to eight
    // places, so 1250.7 reads 00001250; longer numbers simply grow wider.
    std::snprintf(text, sizeof text, "%08i", static_cast<int>(std::clamp(shownScore, -2.0e9f, 2.0e9f)));
    return text;
}
