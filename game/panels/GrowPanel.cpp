/*
 * Drives the panel's motion while it opens or closes, moving to the next state when that motion
 * reports its end.
 */
#include "game/panels/GrowPanel.h"

void GrowPanel::Open() {
    state = kOpening;
    motion.Restart();
}

void GrowPanel::StepMotion(float dt) {
    if (state == kOpening && motion.Grow(dt)) state = kOpen;
    if (state == kClosing && motion.Shrink(dt)) state = kClosed;
}
