#include "game/hud/GameGui.h"

#include "engine/platform/c_DRUX.h"

namespace {

struct HitArea {
    int id;
    float x0, y0, x1, y1;
    bool hiddenObjectOnly;
};

// The buttons' hit areas on the bar at rest, in the order the HUD tests them.
constexpr HitArea kButtons[] = {
    {GAMEGUI_PAUSE, 944, 6, 1024, 78, false},  {GAMEGUI_MENU, 0, 6, 80, 78, false},
    {GAMEGUI_HINT, 30, 40, 94, 86, true},      {GAMEGUI_HELP, 60, 0, 116, 28, false},
    {GAMEGUI_SKIP, 888, 40, 952, 86, true},    {GAMEGUI_SETTINGS, 866, 0, 922, 28, false},
};

}  // namespace

void GameGui::Reset() {
    barOffset = -100.0f;
    showing = sliding = false;
    slideSpeed = 0.1f;
    counting = true;
    clicked = GAMEGUI_NONE;
}

void GameGui::Show() {
    if (showing || sliding) return;
    showing = sliding = true;
    slideSpeed = 20.1f;
}

void GameGui::Hide() {
    if (!showing || sliding) return;
    showing = false;
    sliding = true;
    slideSpeed = 1.0f;
}

void GameGui::Update(float dt, bool hiddenObject) {
    clicked = GAMEGUI_NONE;
    if (sliding) {
        if (showing) {
            // In: fast at first, slowing down.
            barOffset += slideSpeed * dt * 60.0f;
            slideSpeed = slideSpeed > 1.0f ? slideSpeed * 0.9f : 1.0f;
            if (barOffset >= 0.0f) {
                barOffset = 0.0f;
                sliding = false;
            }
        } else {
            barOffset -= slideSpeed * dt * 60.0f;
            slideSpeed += 8.0f * dt * slideSpeed;
            if (barOffset <= -100.0f) {
                barOffset = -100.0f;
                sliding = false;
            }
        }
    }
    if (!IsShown() || !platform || !platform->KeyWentUp(1)) return;
    float mx = 0.0f, my = 0.0f;
    platform->MousePosition(&mx, &my);
    for (const HitArea& b : kButtons) {
        if (b.hiddenObjectOnly && !hiddenObject) continue;
        if (mx >= b.x0 && mx < b.x1 && my >= b.y0 && my < b.y1) {
            clicked = b.id;
            return;
        }
    }
}

void GameGui::Draw(bool, bool, bool, bool) {}
