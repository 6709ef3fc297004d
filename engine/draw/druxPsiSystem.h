// The small particle emitter: up to 500 particles whose values are drawn at
// birth between a start and an end setting and then move linearly toward
// the end setting over their lives. Its whole description is one 128-byte
// EmitterRecord read from a ".psi" file; every particle is drawn with the
// one sprite the owner hands in (and keeps: the system never owns it).
//
//   druxPsiSystem sparks("statistic.psi", &sparkSprite);
//   sparks.record.rate = 80;                 // owners may change any field
//   sparks.StartEmittingAt(x, y);
//   ... every frame: sparks.Advance(dt); sparks.Draw();
//   sparks.SetEmitterPosition(x, y, false);  // a trail along the way
//   sparks.StopEmitting(false);              // the live ones finish
//
// A missing file gives an all-zero record: the system is empty and stopped,
// and a start stops again at the first Advance (lifetime 0). A file shorter
// than 128 bytes gives its bytes and zeros for the rest. Main thread only.
#pragma once

#include "engine/core/druxColour.h"
#include "engine/draw/EmitterRecord.h"

class c_DRUX;
class druxSprite;

struct EmitterParticle {
    float x, y;                  // px
    float velocityX, velocityY;  // px/s
    float gravity, radial, tangential;  // px/s²
    float spin, spinChange;  // rad/s, and its change per second
    float size, sizeChange;
    druxColour colour;  // 0 to 1
    druxColour colourChange;
    float age, life;  // seconds
};

class druxPsiSystem {
public:
    static constexpr int kMaxParticles = 500;
    static constexpr float kStopped = -2.0f;
    static constexpr float kEndless = -1.0f;

    druxPsiSystem(const char* fileName, druxSprite* sprite);
    druxPsiSystem(const druxPsiSystem&) = delete;
    druxPsiSystem& operator=(const druxPsiSystem&) = delete;
    ~druxPsiSystem();

    void Advance(float dt);
    void Draw();
    // With shiftParticles every live particle moves along; without, a
    // running emitter's next births spread along the way, and a stopped one
    // jumps.
    void SetEmitterPosition(float x, float y, bool shiftParticles);
    // Age 0, or endless when the record's lifetime is -1. Live particles are
    // not touched.
    void StartEmitting();
    void StopEmitting(bool removeParticles);
    // StopEmitting(false), SetEmitterPosition(x, y, false), StartEmitting.
    void StartEmittingAt(float x, float y);

    int LiveCount() const { return live_; }
    const EmitterParticle& Particle(int i) const { return particles_[i]; }  // 0 <= i < LiveCount()
    float Age() const { return age_; }
    bool Stopped() const { return age_ == kStopped; }

    // Read at every Advance and Draw: owners may change it between frames
    // (particles already born keep what they drew).
    EmitterRecord record{};
    druxSprite* sprite;  // not owned; null draws nothing

private:
    void Birth(EmitterParticle& p);

    c_DRUX* platform_;
    float age_ = kStopped;
    float carried_ = 0.0f;
    float previousX_ = 0.0f, previousY_ = 0.0f;
    float currentX_ = 0.0f, currentY_ = 0.0f;
    int live_ = 0;
    EmitterParticle particles_[kMaxParticles];
};
