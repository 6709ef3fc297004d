// How the bar is drawn: every anchor is in logical pixels with o, the
// bar's offset, added to y.
#include <cstdio>

#include "engine/core/FormatText.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"
#include "game/ProfileBlock.h"
#include "game/hud/GameGui.h"

namespace {

// Without a resource manager each text is empty, so callers format and draw without checking for
// one.
const char* Text(const char* key) { return gResMgr ? gResMgr->TextByName(key) : ""; }

// White with the alpha cut to 0..255 before it is shifted into the top byte, so an overlarge glow
// can't spill out of it: 63 gives 0x3FFFFFFF, 300 gives 0xFFFFFFFF and a negative alpha
// 0x00FFFFFF.
uint32_t GlowTint(float alpha) {
    const int a = alpha > 0.0f ? (alpha < 255.0f ? static_cast<int>(alpha) : 255) : 0;
    return static_cast<uint32_t>(a) << 24 | 0xFFFFFFu;
}

// Where the centre of a sprite placed at (x, y) falls.
float CentreX(const druxSprite* s, float x) { return s ? x - s->hotX + s->w / 2.0f : x; }
float CentreY(const druxSprite* s, float y) { return s ? y - s->hotY + s->h / 2.0f : y; }
float HalfW(const druxSprite* s) { return s ? s->w / 2.0f : 0.0f; }
float HalfH(const druxSprite* s) { return s ? s->h / 2.0f : 0.0f; }
float W(const druxSprite* s) { return s ? s->w : 0.0f; }
float H(const druxSprite* s) { return s ? s->h : 0.0f; }

// Scale and tint stay on the font after the call, so each text passes both; nameFont_ is used at
// 0.4 and at 0.6.
void Write(druxBitmapFont* font, float scale, uint32_t colour, float x, float y, int align, const std::string& s) {
    if (!font) return;
    font->scale = scale;
    font->SetTint(colour);
    font->DrawString(x, y, align, s.c_str());
}

}  // namespace

// The number is padded to at least two digits: 3 looks up "LevelName_03", 120 "LevelName_120".
// FormatText gets the number first and the level's own name second, the order the "LevelName" text
// has to expect.
std::string GameGui::LevelTitle(int levelNumber) {
    char key[32];
    std::snprintf(key, sizeof key, "LevelName_%02d", levelNumber);
    return FormatText(Text("LevelName"), {levelNumber, Text(key)});
}

// Drawn while sliding too, so the bar is seen on its way in and out. Later calls cover earlier
// ones: the time bar, the four common buttons and their glows lie under the bar's picture, the
// score and texts over it, and the tooltips over everything.
void GameGui::Draw(bool hiddenObject, bool hintReady, bool /*match3*/, bool clockStarted) {
    if (!showing_ && !sliding_) return;
    const float o = offset_;
    if (clockStarted && !gProfile.timeless) DrawTimeBar(o);

    DrawGlow(1024.0f, o + 42.0f, 63.0f, phase_, 2.0f);
    DrawGlow(0.0f, o + 42.0f, hoverGlow_[kMenu] * 255.0f, -phase_, 3.0f);
    DrawGlow(0.0f, o + 42.0f, 63.0f, phase_, 2.0f);
    DrawGlow(1024.0f, o + 42.0f, hoverGlow_[kPause] * 255.0f, -phase_, 3.0f);
    DrawButton(normal_[kMenu], hover_[kMenu], hovered_[kMenu], 0.0f, o + 42.0f);
    DrawButton(normal_[kPause], hover_[kPause], hovered_[kPause], 1024.0f, o + 42.0f);

    const druxSprite* helpHover = hover_[kHelp];
    // Full strength at once under the pointer, otherwise whatever hoverGlow_ holds: 0.4 gives an
    // alpha of 102.
    DrawGlow(CentreX(helpHover, 88.0f), CentreY(helpHover, o + 13.0f),
             hovered_[kHelp] ? 255.0f : hoverGlow_[kHelp] * 255.0f, -phase_, 3.0f);
    DrawButton(normal_[kHelp], hover_[kHelp], hovered_[kHelp], 88.0f, o + 13.0f);
    DrawGlow(894.0f + HalfW(helpHover), o + 13.0f + HalfH(helpHover),
             hovered_[kSettings] ? 255.0f : hoverGlow_[kSettings] * 255.0f, -phase_, 3.0f);
    DrawButton(normal_[kSettings], hover_[kSettings], hovered_[kSettings], 894.0f, o + 13.0f);

    if (bar_) bar_->DrawAt(512.0f, o);
    if (hiddenObject) DrawHiddenObjectButtons(o, hintReady);
    if (scoreText_) scoreText_->DrawAt(670.0f, o + 8.0f);
    DrawTexts(o, clockStarted);
    DrawTooltips(o);
}

// Picture and position are cut by the same amount, so the bar's foot stays put: with h 100 and
// fill 30 the source starts 70 lower and is drawn at o + 70, still ending at o + 100.
void GameGui::DrawTimeBar(float o) {
    druxSprite* s = timeScroll_;
    if (!s) return;
    const float x = s->srcX, y = s->srcY, w = s->w, h = s->h;
    const float fill = TimeBarFill(shownTime_, timeLimit_, h);
    s->SetTint(TimeBarTint(shownTime_, timeLimit_));
    // The bar empties from the top: only its lowest pixels are shown.
    s->SetSourceRect(x, y + h - fill, w, fill, true);
    s->DrawAt(510.0f, o + h - fill);
    // The whole rectangle goes back because the next frame reads the full size from the sprite;
    // left cut, the bar would shrink from its own remainder.
    s->SetSourceRect(x, y, w, h, true);
}

// All glows share one sprite, so the tint is set anew before each draw.
void GameGui::DrawGlow(float x, float y, float alpha, float angle, float scale) {
    if (!glow_) return;
    glow_->SetTint(GlowTint(alpha));
    glow_->DrawTransformed(x, y, angle, scale, 0.0f);
}

// A missing hover picture leaves a hovered button undrawn; the normal one doesn't stand in for it.
void GameGui::DrawButton(druxSprite* normal, druxSprite* hover, bool hovered, float x, float y, float scale) {
    if (druxSprite* s = hovered ? hover : normal) s->DrawTransformed(x, y, 0.0f, scale, 0.0f);
}

void GameGui::DrawHiddenObjectButtons(float o, bool hintReady) {
    const druxSprite* hintHover = hover_[kHint];
    const float hx = CentreX(hintHover, 62.0f), hy = CentreY(hintHover, o + 63.0f);
    // The strong glow needs a ready hint as well as the pointer, and is drawn first to lie behind
    // the button; the faint one below is drawn over it in either case.
    if (hintReady && hovered_[kHint] && glow_) {
        glow_->SetTint(0xFFFFFFFFu);
        glow_->DrawTransformed(hx, hy, -phase_, 3.0f, 0.0f);
    }
    DrawButton(normal_[kHint], hover_[kHint], hovered_[kHint], 62.0f, o + 63.0f);
    DrawGlow(hx, hy, 63.0f, phase_, 2.0f);
    if (emptyFrame_) emptyFrame_->DrawTransformed(58.0f, o + 57.0f, 0.0f, 1.0f, 0.0f);

    // Both Skip glows are centred by the size of Hint's hover picture, so replacing that picture
    // moves them too.
    const float sx = 920.0f + HalfW(hintHover), sy = o + 63.0f + HalfH(hintHover);
    DrawGlow(sx, sy, hovered_[kSkip] ? 255.0f : hoverGlow_[kSkip] * 255.0f, -phase_, 3.0f);
    DrawButton(normal_[kSkip], hover_[kSkip], hovered_[kSkip], 920.0f, o + 63.0f, skipScale_);
    DrawGlow(sx, sy, 63.0f, phase_, 2.0f);
    if (emptyFrame_) emptyFrame_->DrawTransformed(916.0f, o + 57.0f, 0.0f, 1.0f, 0.0f);
}

// A timeless level that has started shows neither the waiting words nor a clock; name and score
// are written in each case.
void GameGui::DrawTexts(float o, bool clockStarted) {
    if (!clockStarted) {
        // The words that wait for the first click ("ClickField"), timeless or not.
        Write(nameFont_, 0.4f, 0xFFFFFFFFu, 512.0f, o + 14.0f, FONT_ALIGN_CENTRE, FormatText(Text("ClickField")));
    } else if (!gProfile.timeless) {
        if (timeText_) timeText_->DrawAt(500.0f, o + 15.0f);
        // Compared in whole milliseconds: 64000 is still white, 63999.9 counts as 63999 and takes
        // the hurry colour.
        const bool hurry = static_cast<long long>(shownTime_) < 64000;
        Write(numberFont_, 0.6f, hurry ? 0xFFDFFF10u : 0xFFFFFFFFu, 512.0f, o + 25.0f, FONT_ALIGN_CENTRE,
              ClockText(shownTime_));
    }
    Write(nameFont_, 0.6f, 0xFFFFFFFFu, 147.0f, o + 1.0f, FONT_ALIGN_LEFT, LevelTitle(levelNumber_));
    Write(numberFont_, 0.6f, 0xFFFFFFFFu, 730.0f, o + 1.0f, FONT_ALIGN_LEFT, ScoreText(shownScore_));
}

// Buttons on the left anchor the balloon at their right edge, those on the right at their left
// edge and mirrored, so it opens toward the middle of the screen.
void GameGui::DrawTooltips(float o) {
    const druxSprite* menu = hover_[kMenu];
    const druxSprite* pause = hover_[kPause];
    const druxSprite* help = hover_[kHelp];
    const druxSprite* settings = hover_[kSettings];
    const druxSprite* hint = hover_[kHint];
    const druxSprite* skip = hover_[kSkip];
    if (hovered_[kMenu]) DrawTooltip(W(menu), o + 42.0f + H(menu) - 36.0f, false, "Hint_Menu");
    if (hovered_[kPause]) DrawTooltip(1024.0f - W(pause), o + 42.0f + H(pause) - 36.0f, true, "Hint_Pause");
    if (hovered_[kHelp]) DrawTooltip(88.0f + W(help), o + 13.0f + H(help), false, "Hint_Help");
    if (hovered_[kSettings]) DrawTooltip(894.0f, o + 13.0f + H(settings), true, "Hint_Settings");
    if (hovered_[kHint]) DrawTooltip(62.0f + W(hint), o + 63.0f + H(hint), false, "Hint_Hint");
    if (hovered_[kSkip]) DrawTooltip(920.0f, o + 63.0f + H(skip), true, "Hint_Skip");
}

void GameGui::DrawTooltip(float x, float y, bool mirrored, const char* key) {
    const float s = tooltip_;
    if (balloon_) {
        // The balloon's tail points at the anchor: its hot spot sits in the
        // tail, on the other side when the balloon is mirrored.
        if (mirrored) balloon_->ApplyFlip(true, false, false);
        // Set on each call, since one balloon sprite serves both sides.
        balloon_->hotX = mirrored ? 110.0f : 13.0f;
        balloon_->hotY = 9.0f;
        balloon_->DrawTransformed(x, y, 0.0f, s, 0.0f);
        // The flip is undone here so that the next unmirrored tooltip finds the picture as it was.
        if (mirrored) balloon_->ApplyFlip(false, false, false);
    }
    if (!tooltipFont_) return;
    tooltipFont_->lineSpacing = 0.7f;
    // Every offset is multiplied by s, which keeps the text in place on the balloon while it
    // grows. At full size the text is centred at x + 48.45, or x - 45.05 when mirrored.
    const float textX = x + 57.0f * 0.85f * s - (mirrored ? 110.0f * 0.85f * s : 0.0f);
    Write(tooltipFont_, 0.85f * s, 0xFF002771u, textX, y + 30.0f * 0.85f * s, FONT_ALIGN_CENTRE, Text(key));
}
