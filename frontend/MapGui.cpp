/*
 * Slides the bar by one vertical offset, tests its buttons against the mouse and draws its layers
 * in a fixed order. Show and Hide only set the direction and starting velocity; Update then moves
 * the bar and, once it rests in view, refreshes the hover and click flags that Draw and GetResult
 * read. Those flags keep their last values during a slide, so a result counts only while IsShown.
 */
#include "frontend/MapGui.h"

#include <algorithm>

#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/druxResMgr.h"

namespace {

constexpr float kHiddenOffset = -100.0f;
constexpr float kSlide = 20.0f;  // pixels per second per unit of velocity
constexpr float kShowVelocity = 20.1f, kHideVelocity = 1.0f;
constexpr float kRaySpeed = 1.5f;  // radians per second
constexpr float kRayY = 42.0f;
constexpr float kGlowRate = 2.0f, kHintRate = 4.0f;
// The two corner buttons answer over this height band whatever their size.
constexpr float kCornerTop = 6.0f, kCornerBottom = 78.0f;

constexpr uint32_t kFaintRays = 0x3FFFFFFFu;
constexpr uint32_t kHintColour = 0xFF002771u;
constexpr float kHintTextScale = 0.85f;

// Where each button stands. Its hit rectangle starts at (x, y) and has its
// highlighted picture's size, except that the play button stands at its
// right edge and the two corner buttons answer from y 6 to 78.
struct ButtonPlace {
    const char* normal;
    const char* highlight;
    float x, y;
    bool rightEdge;
    bool corner;
    int hintSide;
    const char* hintKey;
};

// The entries follow the button enum, whose index links them to the buttons and results; an entry
// left out would still compile, as null names and zeros.
constexpr ButtonPlace kPlaces[MapGui::kButtons] = {
    {"guiButtonPlayN", "guiButtonPlayHi", 1024, 42, true, true, 1, "Hint_Play"},
    {"guiButtonMenuN", "guiButtonMenuHi", 0, 42, false, true, 0, "Hint_Menu"},
    {"guiButtonNewGameN", "guiButtonNewGameHi", 62, 63, false, false, 0, "Hint_NewGame"},
    {"guiButtonAchieveN", "guiButtonAchieveHi", 920, 63, false, false, 1, "Hint_Achivments"},
    {"guiButtonSettingsN", "guiButtonSettingsHi", 894, 13, false, false, 1, "Hint_Settings"},
    {"guiButtonHelpN", "guiButtonHelpHi", 88, 13, false, false, 0, "Hint_Help"},
};

druxSprite* Sprite(const char* name) { return gResMgr ? gResMgr->SpriteByName(name) : nullptr; }

float Width(const druxSprite* s) { return s ? s->w : 0.0f; }
float Height(const druxSprite* s) { return s ? s->h : 0.0f; }

void DrawAt(druxSprite* s, float x, float y) {
    if (s) s->DrawAt(x, y);
}

uint32_t WhiteWithAlpha(float a) { return uint32_t(int(a * 255.0f)) << 24 | 0x00FFFFFFu; }

// Stays within 0 to 1, which WhiteWithAlpha relies on: 0.5 gives alpha 127, but a value well above
// 1 would not fit the alpha byte.
float Toward(float v, float step, bool up) { return up ? std::min(v + step, 1.0f) : std::max(v - step, 0.0f); }

}  // namespace

MapGui::MapGui()
    : bar(Sprite("guiMap")), emptyRing(Sprite("guiButtonEmpty")), tooltip(Sprite("ToolTip")),
      caption(Sprite("guiMapText")) {
    for (int i = 0; i < kButtons; ++i) {
        buttons[i].normal = Sprite(kPlaces[i].normal);
        buttons[i].highlight = Sprite(kPlaces[i].highlight);
    }
    // A copy of its own, so the tints DrawRays sets do not reach the shared sprite.
    if (const druxSprite* r = Sprite("RayGlow")) rays = std::make_unique<druxSprite>(*r);
}

MapGui::~MapGui() = default;

void MapGui::Show() {
    // A call during a slide is dropped, not queued, so the caller has to repeat it once the bar
    // rests.
    if (shown || moving) return;
    shown = moving = true;
    velocity = kShowVelocity;
}

void MapGui::Hide() {
    if (!shown || moving) return;
    shown = false;
    moving = true;
    velocity = kHideVelocity;
}

int MapGui::GetResult() const {
    for (int i = 0; i < kButtons; ++i)
        if (buttons[i].clicked) return MAPGUI_PLAY + i;
    return MAPGUI_NONE;
}

void MapGui::Slide(float dt) {
    if (shown) {
        // Starts near 400 pixels per second and slows. The floor of 1 keeps the bar moving until
        // it arrives, and also catches the negative factor of a dt above 0.5. With dt 0.1,
        // velocity goes from 20.1 to 16.08 and offset from -100 to -67.84.
        velocity = std::max(velocity * (1.0f - 2.0f * dt), 1.0f);
        offset += kSlide * dt * velocity;
        moving = offset < 0.0f;
        if (!moving) offset = 0.0f;
    } else {
        // Leaves slowly and speeds up: with dt 0.1, velocity goes from 1 to 1.8 and offset from 0
        // to -3.6.
        velocity *= 1.0f + 8.0f * dt;
        offset -= kSlide * dt * velocity;
        moving = offset > kHiddenOffset;
        if (!moving) offset = kHiddenOffset;
    }
}

MapGui::HitRect MapGui::ButtonRect(int i) const {
    const ButtonPlace& p = kPlaces[i];
    const float w = Width(buttons[i].highlight), h = Height(buttons[i].highlight);
    const float left = p.rightEdge ? 1024.0f - w : p.x;
    // The offset is left out because TestButtons runs only with the bar at rest, where it is 0.
    return {left, p.corner ? kCornerTop : p.y, left + w, p.corner ? kCornerBottom : p.y + h};
}

void MapGui::TestButtons() {
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    const bool released = platform->KeyWentUp(DRUX_BUTTON_LEFT);
    for (int i = 0; i < kButtons; ++i) {
        const HitRect r = ButtonRect(i);
        BarButton& b = buttons[i];
        // The edges count as inside. Where rectangles overlap, both buttons are hovered and
        // clicked, and GetResult takes the lower index.
        b.hovered = mx >= r.left && mx <= r.right && my >= r.top && my <= r.bottom;
        b.clicked = b.hovered && released;
    }
}

void MapGui::Update(float dt) {
    rayAngle += kRaySpeed * dt;
    Slide(dt);
    // Checked after Slide, so the frame in which the bar arrives already tests the buttons and
    // replaces flags kept from its last showing.
    if (moving) {
        playGlow = Toward(playGlow, kGlowRate * dt, false);
        menuGlow = Toward(menuGlow, kGlowRate * dt, false);
        return;
    }
    if (shown) {
        TestButtons();
        playGlow = Toward(playGlow, kGlowRate * dt, buttons[PLAY].hovered);
        menuGlow = Toward(menuGlow, kGlowRate * dt, buttons[MENU].hovered);
    }
    // One factor serves all the hints, so going straight from one button to the next does not make
    // the box grow anew.
    const bool anyHovered = std::any_of(std::begin(buttons), std::end(buttons), [](const BarButton& b) { return b.hovered; });
    tooltipFactor = Toward(tooltipFactor, kHintRate * dt, anyHovered);
}

void MapGui::DrawRays() {
    if (!rays) return;
    const float y = offset + kRayY;
    rays->SetTint(kFaintRays);
    rays->DrawTransformed(1024.0f, y, rayAngle, 2.0f);
    rays->SetTint(WhiteWithAlpha(menuGlow));
    rays->DrawTransformed(0.0f, y, -rayAngle, 3.0f);
    rays->SetTint(kFaintRays);
    rays->DrawTransformed(0.0f, y, rayAngle, 2.0f);
    rays->SetTint(WhiteWithAlpha(playGlow));
    rays->DrawTransformed(1024.0f, y, -rayAngle, 3.0f);
}

void MapGui::Draw() {
    if (!shown && !moving) return;
    DrawRays();
    auto button = [this](int i) {
        const BarButton& b = buttons[i];
        DrawAt(b.hovered ? b.highlight : b.normal, kPlaces[i].x, offset + kPlaces[i].y);
    };
    button(MENU);
    button(PLAY);
    button(HELP);
    button(SETTINGS);
    // The bar covers the four buttons drawn before it, while the two after it lie on top.
    DrawAt(bar, 512.0f, offset);
    button(NEWGAME);
    button(ACHIEVE);
    DrawAt(emptyRing, 58.0f, offset + 57.0f);
    DrawAt(emptyRing, 916.0f, offset + 57.0f);
    DrawHints();
    DrawAt(caption, 512.0f, offset + 32.0f);
}

void MapGui::DrawHints() {
    if (!gResMgr) return;
    for (const int i : {MENU, PLAY, HELP, SETTINGS, NEWGAME, ACHIEVE}) {
        const BarButton& b = buttons[i];
        if (!b.hovered) continue;
        const ButtonPlace& p = kPlaces[i];
        const float w = Width(b.highlight), h = Height(b.highlight);
        // Side 0 hangs from the button's right edge and side 1 from its left, which for the play
        // button is 1024 less its width, so the box opens away from the button.
        const float x = p.rightEdge ? 1024.0f - w : p.hintSide == 0 ? p.x + w : p.x;
        const float y = h + offset + (p.corner ? kCornerTop : p.y);
        DrawTooltip(x, y, p.hintSide, gResMgr->TextByName(p.hintKey));
    }
}

void MapGui::DrawTooltip(float x, float y, int side, const char* text) {
    const float f = tooltipFactor;
    const float s = kHintTextScale * f;
    if (tooltip) {
        if (side == 0) {
            tooltip->hotX = 13.0f;
            tooltip->hotY = 9.0f;
            tooltip->DrawTransformed(x, y, 0.0f, f);
        } else {
            tooltip->hotX = 110.0f;
            tooltip->hotY = 9.0f;
            tooltip->ApplyFlip(true, false, false);
            tooltip->DrawTransformed(x, y, 0.0f, f);
            tooltip->ApplyFlip(false, false, false);
        }
    }
    druxBitmapFont* font = gResMgr ? gResMgr->FontByName("arial_pro") : nullptr;
    if (!font || !text) return;
    font->lineSpacing = 0.7f;
    font->SetTint(kHintColour);
    font->scale = s;
    // At full size s is 0.85, so the text starts 48.45 pixels right of x on side 0 and 45.05 left
    // of it on side 1.
    const float textX = side == 0 ? x + 57.0f * s : x + 57.0f * s - 110.0f * s;
    font->DrawString(textX, y + 30.0f * s, FONT_ALIGN_LEFT, text);
}
