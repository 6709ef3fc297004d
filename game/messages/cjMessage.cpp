#include "game/messages/cjMessage.h"

#include <algorithm>

#include "engine/draw/druxBitmapFont.h"

void cjMessage::Show(druxBitmapFont* font, float x, float y, float firstDelay, float fadeRate, float /*delayStep*/,
                     float scale, float lineSpacing, const char* text) {
    if (!text || !text[0]) return;
    lines_.push_back({font, x, y, scale, lineSpacing, firstDelay, 1.0f + 1.0f / std::max(fadeRate, 0.1f), fadeRate,
                      text});
    active = true;
}

void cjMessage::UpdateAll(float dt) {
    for (Line& l : lines_) {
        if (l.wait > 0.0f) {
            l.wait -= dt;
            continue;
        }
        l.life -= dt;
    }
    lines_.erase(std::remove_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.life <= 0.0f; }),
                 lines_.end());
    active = !lines_.empty();
}

void cjMessage::DrawAll() {
    for (const Line& l : lines_) {
        if (!l.font || l.wait > 0.0f) continue;
        const float alpha = std::clamp(l.life * l.fadeRate, 0.0f, 1.0f);
        // A shared font: its fields are set before every use.
        l.font->scale = l.scale;
        l.font->lineSpacing = l.lineSpacing;
        l.font->SetTint((uint32_t(alpha * 255.0f) << 24) | 0xFFFFFFu);
        l.font->DrawString(l.x, l.y - l.font->height * l.scale * 0.5f, FONT_ALIGN_CENTRE, l.text.c_str());
    }
}
