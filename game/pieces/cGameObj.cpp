/*
 * Moves a piece over the screen. MoveDir and MoveTo set a target, and Update steps toward it at
 * speed until the piece lands and moving turns false.
 */
#include "game/pieces/cGameObj.h"

#include <cmath>

void cGameObj::CopyFrom(const cGameObj* other) {
    if (!other) return;
    position = other->position;
    targetX = other->targetX;
    targetY = other->targetY;
    alpha = other->alpha;
    moving = other->moving;
    lastDir = other->lastDir;
    speed = other->speed;
}

void cGameObj::Update(float dt) {
    if (!moving) return;
    const float before = position.DistanceTo(targetX, targetY);
    position.StepToward(speed * dt, targetX, targetY);
    // Uses the distance from before the step, so a piece snaps exactly onto its target on the
    // update that began less than 3 pixels away.
    if (before < 3.0f) {
        position.x = targetX;
        position.y = targetY;
        moving = false;
    }
}

void cGameObj::PlaceAt(float x, float y) {
    position.x = targetX = x;
    position.y = targetY = y;
    moving = false;
}

void cGameObj::MoveDir(int code, bool keep) {
    if (!keep) {
        targetX = position.x;
        targetY = position.y;
        moving = true;
    }
    lastDir = code;
    float dx = 0.0f, dy = 0.0f;
    switch (code) {
        case MOVE_UP: dy = -64.0f; break;
        case MOVE_RIGHT: dx = 64.0f; break;
        case MOVE_DOWN: dy = 64.0f; break;
        case MOVE_LEFT: dx = -64.0f; break;
        case MOVE_DOWN_LEFT: dx = -64.0f; dy = 64.0f; break;
        case MOVE_UP_RIGHT: dx = 64.0f; dy = -64.0f; break;
        case MOVE_UP_LEFT: dx = -64.0f; dy = -64.0f; break;
        case MOVE_DOWN_RIGHT: dx = 64.0f; dy = 64.0f; break;
        default: break;  // the target stays, and the speed becomes 0
    }
    targetX += dx;
    targetY += dy;
    // A straight step of 64 gives 640 pixels a second, a diagonal of about 90.5 gives 905.
    speed = position.DistanceTo(targetX, targetY) / 0.1f;
    // With keep only the speed and lastDir change; the target falls back to the current position.
    if (keep) {
        targetX = position.x;
        targetY = position.y;
    }
}

// Keeps the current speed, so the glide's time depends on the distance.
void cGameObj::MoveTo(float x, float y) {
    targetX = x;
    targetY = y;
    moving = true;
}
