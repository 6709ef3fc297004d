/*
 * Gives back what each kind of entry holds: objects and text buffers are deleted, platform handles
 * go back through platform. Zeroing data makes a second release harmless, as when ReleaseGroup
 * releases an entry and its destructor does so again; clearing tried lets PreloadNext take the
 * entry anew.
 */
#include "engine/resources/ResItems.h"

#include "engine/draw/druxAnimZOT.h"
#include "engine/draw/druxAnimation.h"
#include "engine/draw/druxBitmapFont.h"
#include "engine/draw/druxSprite.h"
#include "engine/resources/ScriptValues.h"

void RES_TEXTURE::ReleaseData() {
    if (data && platform) platform->ReleaseTexture(Texture());
    data = 0;
    tried = false;
}

void RES_SPRITE::ReleaseData() {
    delete Sprite();
    data = 0;
    tried = false;
}

void RES_ANIMATION::ReleaseData() {
    delete Animation();
    data = 0;
    tried = false;
}

void RES_ZOT::ReleaseData() {
    delete Zot();
    data = 0;
    tried = false;
}

void RES_FONT::ReleaseData() {
    delete Font();
    data = 0;
    tried = false;
}

void RES_SOUND::ReleaseData() {
    if (data && platform) platform->UnloadSound(Handle());
    data = 0;
    tried = false;
}

void RES_MUSIC::ReleaseData() {
    if (data && platform) platform->CloseMusic(Handle());
    data = 0;
    tried = false;
}

void RES_TEXT::ReleaseData() {
    delete[] reinterpret_cast<char*>(data);
    data = 0;
    tried = false;
}

void RES_TEXT::SetText(const char* value) {
    // Frees the old buffer first, so value must not point into this entry's own text.
    ReleaseData();
    char* buffer = new char[kSize]();
    script::CopyCut(buffer, kSize, value);
    // The pair is rewritten in place at equal length: A, backslash, n, B becomes A, space, line
    // feed, B.
    for (int i = 0; buffer[i] && buffer[i + 1]; ++i)
        if (buffer[i] == '\\' && buffer[i + 1] == 'n') {
            buffer[i] = ' ';
            buffer[i + 1] = '\n';
        }
    data = reinterpret_cast<uintptr_t>(buffer);
}
