// The level map's top bar: six buttons (play, back to the menu, new game,
// statistics, options, help) on a bar that slides down from above the
// screen, with turning rays behind the two corner buttons and a hint box
// under a hovered button. The map polls it: Update and Draw every frame,
// GetResult while it is idle.
#pragma once

#include <memory>

#include "engine/core/druxBasic.h"

class druxSprite;

enum : int {
    MAPGUI_NONE = 0,
    MAPGUI_PLAY = 1,
    MAPGUI_MENU = 2,
    MAPGUI_NEWGAME = 3,
    MAPGUI_ACHIEVE = 4,
    MAPGUI_SETTINGS = 5,
    MAPGUI_HELP = 6,
};

class MapGui : public druxBasic {
public:
    // In the order GetResult tests them; button i answers MAPGUI result i + 1.
    enum : int { PLAY, MENU, NEWGAME, ACHIEVE, SETTINGS, HELP, kButtons };

    struct BarButton {
        druxSprite* normal = nullptr;  // shared; null draws nothing
        druxSprite* highlight = nullptr;  // shared; its size is the hit rectangle's
        bool hovered = false;
        bool clicked = false;  // the left button went up over it this frame
    };

    // Out of view above the screen, hidden.
    MapGui();
    ~MapGui() override;
    MapGui(const MapGui&) = delete;
    MapGui& operator=(const MapGui&) = delete;

    // Each only from rest: Show while hidden, Hide while shown.
    void Show();
    void Hide();
    // In and at rest: its buttons answer.
    bool IsShown() const { return shown && !moving; }
    // The first clicked button's MAPGUI_* in the order of the buttons.
    int GetResult() const;
    // Where button i answers the mouse while the bar is in, from its
    // highlighted picture's size.
    struct HitRect {
        float left, top, right, bottom;
    };
    HitRect ButtonRect(int i) const;

    void Update(float dt);
    // Nothing while it is hidden and at rest.
    void Draw();
    // A hint box at (x, y) growing with tooltipFactor: side 0 opens to the
    // right of its point, side 1 (mirrored) to the left.
    void DrawTooltip(float x, float y, int side, const char* text);

    float tooltipFactor = 0.0f;
    druxSprite* bar;
    druxSprite* emptyRing;  // "guiButtonEmpty", over the new-game and statistics buttons
    druxSprite* tooltip;
    druxSprite* caption;  // "guiMapText"
    BarButton buttons[kButtons];
    std::unique_ptr<druxSprite> rays;  // a copy of "RayGlow"; null without it
    float offset = -100.0f;  // -100 out of view, 0 fully in
    float rayAngle = 0.0f;  // radians
    float playGlow = 0.0f, menuGlow = 0.0f;  // 0..1
    float velocity = 0.1f;
    bool shown = false;   // in, or sliding in
    bool moving = false;  // sliding

private:
    void Slide(float dt);
    void TestButtons();
    void DrawRays();
    void DrawHints();
};
