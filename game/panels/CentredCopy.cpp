/*
 * Copies a named picture and centres its hot spot, passing a null copy through untouched.
 */
#include "game/panels/CentredCopy.h"

#include "engine/draw/druxSprite.h"
#include "engine/resources/OwnedCopy.h"

std::unique_ptr<druxSprite> CentredCopy(const char* name) {
    std::unique_ptr<druxSprite> s = OwnedSpriteCopy(name);
    if (s) {
        s->hotX = s->w / 2.0f;
        s->hotY = s->h / 2.0f;
    }
    return s;
}
