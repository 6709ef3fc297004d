// A picture the duel keeps of its own: a copy of a resource sprite with the
// mode and flag its owner sets. A sprite that is not declared gives none.
#pragma once

#include <cstdint>
#include <memory>

class druxSprite;

struct EffectSprite {
    explicit EffectSprite(const char* spriteName);
    ~EffectSprite();
    EffectSprite(const EffectSprite&) = delete;
    EffectSprite& operator=(const EffectSprite&) = delete;

    int32_t mode = 0;
    int32_t flag = 0;
    std::unique_ptr<druxSprite> sprite;
};

// An own copy of a resource sprite; null when it is not declared.
std::unique_ptr<druxSprite> CopyOfSprite(const char* name);
