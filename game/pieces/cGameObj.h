// A board piece: a kind, a position on the logical screen, an optional
// glide toward a target point and an alpha. The plain piece (kind
// PIECE_NONE) draws nothing; the kinds that show something derive from it.
#pragma once

#include <cstdint>

#include "engine/core/Point2.h"
#include "engine/core/druxBasic.h"

enum : int {
    PIECE_NONE = 0,
    PIECE_UNIVERSAL = 1,  // the wildcard: joins a path of any kind
    PIECE_BOX = 2,
    PIECE_CRAB = 3,
    PIECE_MEDUZA = 4,  // jellyfish
    PIECE_MONET = 5,   // coins
    PIECE_RAKUSKA = 6,  // shell
    PIECE_KEY = 7,
    PIECE_SUNDUK = 8,  // chest
    PIECE_STAR = 9,
    PIECE_URCHIN_BLACK = 10,
    PIECE_URCHIN_BLUE = 11,
    PIECE_URCHIN_VIOLET = 12,
    PIECE_USTRICA = 13,  // oyster
    PIECE_BOMB = 14,
    PIECE_CLOCK = 15,
    PIECE_GROZA = 16,  // lightning
    PIECE_KIND_COUNT = 17,
};

// One-cell moves handed to MoveDir; any other value moves nothing.
enum : int {
    MOVE_UP = 4,
    MOVE_RIGHT = 5,
    MOVE_DOWN = 6,
    MOVE_LEFT = 7,
    MOVE_DOWN_LEFT = 8,
    MOVE_UP_RIGHT = 10,
    MOVE_UP_LEFT = 13,
    MOVE_DOWN_RIGHT = 14,
};

// Visual effects handed to StartEffect.
enum : int {
    PIECE_FX_WOBBLE = 0,
    PIECE_FX_GLOW = 1,
    PIECE_FX_APPEAR = 2,
};

class cGameObj : public druxBasic {
public:
    explicit cGameObj(int kind = PIECE_NONE) : kind_(kind) {}

    // Position, target, alpha, glide and speed; not the kind, nor any
    // animation state. Null does nothing.
    virtual void CopyFrom(const cGameObj* other);
    virtual int Kind() const { return kind_; }
    // The glide toward the target.
    virtual void Update(float dt);
    virtual void Draw(float /*offsetX*/, float /*offsetY*/) {}
    virtual void DrawScaled(float /*offsetX*/, float /*offsetY*/, float /*scale*/) {}
    virtual void SetPosition(float x, float y) { PlaceAt(x, y); }
    // Stands still at the point.
    virtual void PlaceAt(float x, float y);
    virtual Point2 Position() const { return position; }
    virtual void SetSpeed(float pixelsPerSecond) { speed = pixelsPerSecond; }
    virtual void SetAlpha(int value) { alpha = value; }
    // A one-cell glide that takes 0.1 s whatever its length; the board
    // always passes keep = false.
    virtual void MoveDir(int code, bool keep);
    virtual void MoveTo(float x, float y);
    // Stays true for one update after landing: the distance is measured
    // before each step.
    virtual bool IsMoving() const { return moving; }
    virtual int LastDir() const { return lastDir; }
    virtual void StartEffect(int /*effect*/) {}

    Point2 position;
    float targetX = 0.0f, targetY = 0.0f;
    int alpha = 255;
    bool moving = false;
    int lastDir = 0;
    float speed = 600.0f;

protected:
    // The tint every piece draws with.
    uint32_t Tint() const { return (uint32_t(alpha) << 24) + 0xFFFFFFu; }

private:
    int kind_;
};
