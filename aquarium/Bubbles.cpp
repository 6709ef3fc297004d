/*
 * Owns a random number of bubbles and runs them until the last is gone, deleting each as soon as
 * its Update reports the end.
 */
#include "aquarium/Bubbles.h"

#include "engine/resources/druxResMgr.h"

Bubbles::Bubbles(float x, float y, float scale) {
    const druxSprite* sprite = gResMgr ? gResMgr->SpriteByName("ls_bubble") : nullptr;
    const int n = platform->NextRandomInt(50, 150);
    for (int i = 0; i < n; ++i) bubbles.Append(new Bubble(sprite, x, y, scale));
}

Bubbles::~Bubbles() {
    for (Bubble* b : bubbles) delete b;
}

bool Bubbles::Update(float dt) {
    // The index stays put after a removal, so the bubble that moves into the slot is not skipped.
    for (int i = 0; i < bubbles.Count();) {
        if (bubbles.Get(i)->Update(dt))
            delete bubbles.RemoveAt(i);
        else
            ++i;
    }
    return bubbles.Count() == 0;
}

void Bubbles::Draw() {
    for (Bubble* b : bubbles) b->Draw();
}
