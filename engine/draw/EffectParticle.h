// One live particle of a druxParticleEffect: what it drew at its birth and
// where it stands in the graphs it follows over its life.
#pragma once

#include <cstdint>

struct EffectParticle {
    float x, y;                  // screen pixels
    float directionX, directionY;  // unit vector fixed at birth
    float velocityX, velocityY;  // px/s gathered from the accelerations
    float baseSpeed;             // px/s
    float speedLife;             // its value of GRAPH_SPEED_LIFE
    float directionOffset;       // its value of GRAPH_DIRECTION (rad)
    float baseAngle;             // rad
    uint8_t speedLifeSegment, directionSegment;
    float frameRate;  // its value of GRAPH_FRAME_RATE
    int32_t frame;
    uint8_t frameRateSegment;
    float radialBase, radialLife, tangentialBase, tangentialLife, gravityBase, gravityLife;  // px/s²
    uint8_t radialLifeSegment, tangentialLifeSegment, gravityLifeSegment;
    float spin, spinStart;  // rad/s
    float size, sizeStart;  // scale of the picture's frame
    uint8_t spinSegment, sizeSegment;
    float red, green, blue, alpha;  // 0 to 1
    float alpha255;
    float red255, green255, blue255;
    uint8_t colourSegment, alphaSegment;
    float age;   // seconds since birth
    float life;  // seconds it lives
};
