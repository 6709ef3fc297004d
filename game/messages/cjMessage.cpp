/*
 * Lays a text out with the font's own metrics and turns each visible character into a SpriteFall
 * with a growing delay. The letters go into fixed slots, which the owner then updates and draws
 * through UpdateAll and DrawAll. The bubble animation and settings are loaded once and passed to
 * every letter.
 */
#include "game/messages/cjMessage.h"

#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxParticleEffect.h"
#include "game/messages/SpriteFall.h"

cjMessage::cjMessage() : bubbleSettings_(druxParticleEffect::ReadSettings("bubbles2.qliv")) {
    bubbleTexture_ = platform->LoadImageTexture("bubbles.png", 0, false);
    bubble_ = std::make_unique<druxAnimation>(bubbleTexture_, 1, 1.0f, 0.0f, 0.0f, 64.0f, 64.0f);
    bubble_->hotX = bubble_->hotY = 32.0f;
    bubble_->quad.blend = 0;  // additive
    bubble_->SetTint(0xFFFFFFFFu);
    bubble_->SetDepth(0.0f);
}

cjMessage::~cjMessage() {
    // The animation was built on the texture, so it goes first.
    bubble_.reset();
    if (!IsNoTexture(bubbleTexture_)) platform->ReleaseTexture(bubbleTexture_);
}

void cjMessage::Show(druxBitmapFont* font, float x, float y, float firstDelay, float fadeRate, float delayStep,
                     float scale, float lineSpacing, const char* text) {
    if (!font || !text) return;
    font->scale = scale;
    font->lineSpacing = lineSpacing;
    const float p = font->proportion;
    const float startX = x - font->TextWidth(text, true) / 2.0f;
    float pen = startX;
    float delay = firstDelay;
    for (const auto* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        if (*c == '\n') {
            // Each line starts at the same left edge, so shorter lines are not centred by
            // themselves. The delay runs on across lines.
            pen = startX;
            y += font->height * scale * lineSpacing;
            continue;
        }
        // A byte the font lacks makes no letter and takes the room of '?',
        // as the width measure counts it, so the centring holds.
        const bool has = font->glyphs[*c] != nullptr;
        const int g = has ? *c : '?';
        // Without a '?' either, the byte takes no room at all.
        if (!font->glyphs[g]) continue;
        const float a = font->before[g], w = font->glyphs[g]->w, b = font->after[g];
        // Puts the hot spot in the middle of the letter's full advance. With a 2, w 20 and b 4, d
        // is 11 and a + d is 13, half of 26, while the left edge still lands at 2.
        const float d = (w + b - a) / 2.0f;
        if (has && *c != ' ') {
            Add(new SpriteFall(*font->glyphs[g], pen + p * scale * (a + d), y, d, scale, delay, fadeRate,
                               bubbleSettings_, bubble_.get()));
            delay += delayStep;
        }
        pen += p * scale * (a + w + b);
    }
}

void cjMessage::Add(cjMessageObj* object) {
    // A dropped letter must not raise the flag, as nothing would be left to wait for.
    if (objects_.Add(object)) active = true;
}
