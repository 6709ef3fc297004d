// The rich particle effect: an emitter read from a QLIV file (see
// ParticleEffectFile.h) whose every quantity is a graph over the emitter's
// duration or over each particle's life. Up to 10,000 particles are born,
// moved under speed, gravity, radial and tangential acceleration, aged and
// drawn with the effect's own copy of a particle animation.
//
// Every user follows one pattern:
//
//   druxParticleEffect bubbles("bubbles4.qliv", resMgr->AnimationByName("bubbles"));
//   bubbles.SetGraphFirstValue(GRAPH_SHAPE_A, 200);   // before a start
//   bubbles.StartEmittingAt(x, y);                    // (re)starts the timeline there
//   ... every frame: bubbles.Advance(dt); bubbles.Draw();
//   bubbles.SetEmitterPosition(x, y, false);          // moves a running emitter:
//                                                     // new particles spread along the way
//   bubbles.StopEmitting(false);                      // the live ones finish
//
// A missing or foreign file, or a null animation, still gives a usable
// effect: it emits nothing (or draws nothing) and never fails. The random
// draws of every birth follow one fixed order on the platform's generator,
// so an effect started from a known seed is reproducible.
//
// The effect is large (its particle area is allocated once, for the file's
// maximum particles); create it once and keep it. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/draw/EffectParticle.h"
#include "engine/draw/ImagePathRecord.h"
#include "engine/draw/ParticleEffectFile.h"
#include "engine/draw/ParticleGraph.h"
#include "engine/draw/druxSpline.h"
#include "engine/platform/DrawRecords.h"

class c_DRUX;
class druxAnimation;

class druxParticleEffect {
public:
    static constexpr int kMaxParticles = 10000;
    static constexpr float kStopped = -2.0f;  // the emitter's age when stopped
    static constexpr float kEndless = -1.0f;  // an endless emitter's age (and the file's duration)

    // Reads the file and copies the animation (shown at the file's first
    // frame, with the file's blend mode). The new effect is stopped and
    // empty.
    druxParticleEffect(const char* fileName, const druxAnimation* animation);
    // The same from settings read before: owners that make many effects of
    // one file (a message's letters) read it once.
    druxParticleEffect(const ParticleEffectSettings& settings, const druxAnimation* animation);
    // A file's settings; cleared ones for a missing or foreign file.
    static ParticleEffectSettings ReadSettings(const char* fileName);
    druxParticleEffect(const druxParticleEffect&) = delete;
    druxParticleEffect& operator=(const druxParticleEffect&) = delete;
    ~druxParticleEffect();

    // Age 0 (-1 when the file's duration is -1) and a restart of the
    // timeline: graphs at their first points, the motion at its start, the
    // particle records cleared (those still counted live are blank and go
    // at the next Advance, unless they never expire).
    void StartEmitting();
    // No more births; the live particles go on and die out, or with
    // removeParticles go at once.
    void StopEmitting(bool removeParticles);
    // StopEmitting(false), SetEmitterPosition(x, y, false), StartEmitting:
    // the first particles come out at (x, y), never along a line from the
    // old place.
    void StartEmittingAt(float x, float y);
    // The emitter goes to (x, y) plus the motion mode's offset. With
    // shiftParticles every live particle moves along; without, a running
    // emitter's next births spread along the way from the old place.
    void SetEmitterPosition(float x, float y, bool shiftParticles);
    // One frame of dt seconds. A stopped effect without live particles does
    // nothing at all.
    void Advance(float dt);
    // Every live particle, in screen pixels, with the effect's blend mode.
    void Draw();

    // The first point's value of a graph (GRAPH_SHAPE_A and GRAPH_SHAPE_B
    // are the ones callers set: the spawn shape's size). It takes effect at
    // the next start, which resets the graphs. GRAPH_COLOUR and numbers
    // outside 1 to 32 are ignored.
    void SetGraphFirstValue(int graph, float value);

    // What the file gave, and the state, for owners and tests.
    const ParticleEffectSettings& Settings() const { return settings_; }
    const GraphRecord& Graph(int graph) const { return settings_.graphs[graph]; }
    int LiveCount() const { return live_; }
    // 0 <= i < LiveCount().
    const EffectParticle& Particle(int i) const { return particles_[static_cast<size_t>(i)]; }
    float Age() const { return age_; }
    bool Stopped() const { return age_ == kStopped; }
    float EmitterX() const { return currentX_; }
    float EmitterY() const { return currentY_; }

private:
    void ResetGraphs();
    void LoadMaskImage();
    void LoadPathImage();
    void LoadSpline();
    void ReleaseImages();
    void Restart();

    // The offset the motion mode adds to a placed emitter.
    void MotionOffset(float* x, float* y);
    void StepGraphs(float dt);
    void StepMotion(float dt);
    void StepParticle(EffectParticle& p, float dt);
    void StepParticleGraphs(EffectParticle& p, float dt);
    void Emit(float dt);
    void Birth(EffectParticle& p);
    void SpawnOffset(EffectParticle& p);
    bool MaskPick(float* mx, float* my);
    float Random(float min, float max);
    int RandomInt(int min, int max);
    float Value(int graph) const { return settings_.graphs[graph].value; }
    float FirstValue(int graph) const { return settings_.graphs[graph].points[0].value; }
    bool PerParticle(int graph) const { return settings_.graphs[graph].perParticle != 0; }

    c_DRUX* platform_;
    std::unique_ptr<druxAnimation> animation_;
    ParticleEffectSettings settings_;

    float age_ = kStopped;
    float previousX_ = 0.0f, previousY_ = 0.0f;
    float currentX_ = 0.0f, currentY_ = 0.0f;
    int live_ = 0;
    float carried_ = 0.0f;  // the fraction of a particle the last emission left

    // The motion: circle angle, path step accumulator or spline distance.
    float phase_ = 0.0f;
    float offsetX_ = 0.0f, offsetY_ = 0.0f;
    int offsetDirectionX_ = 1, offsetDirectionY_ = 1;
    double splineX_ = 0.0, splineY_ = 0.0;

    TextureHandle maskTexture_ = nullptr;
    std::vector<uint32_t> maskPixels_;  // rows of maskSurfaceW_ pixels
    int maskImageW_ = 0, maskImageH_ = 0;
    int maskSurfaceW_ = 0, maskSurfaceH_ = 0;
    ImagePathRecord path_;
    druxSpline spline_;  // the path of EMITTER_MOTION_SPLINE, relative to the emitter

    // Allocated once, for the file's maximum particles (at most 10,000):
    // births stop there, so no record past it is ever live.
    std::vector<EffectParticle> particles_;
};
