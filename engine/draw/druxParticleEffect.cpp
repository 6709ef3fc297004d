/*
 * Simulates a particle emitter and draws its particles through one private animation. Advance
 * steps the emitter's graphs, its motion and the live particles, then lets Emit create new ones
 * from the values just reached. The live particles fill the first live_ slots of a pool whose size
 * is fixed at construction. age_ is also the emitter's state: it counts up while a timed run lasts
 * and holds a special value when stopped or endless. The previous and current positions together
 * tell Birth where the emitter passed during the frame.
 */
#include "engine/draw/druxParticleEffect.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/core/ReciprocalSqrt.h"
#include "engine/core/TruncateToInt.h"
#include "engine/draw/druxAnimation.h"
#include "engine/platform/c_DRUX.h"
#include "engine/resources/druxFileReader.h"

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

// A mask without opaque pixels would be searched for ever.
constexpr int kMaskTries = 4096;
// A path speed from the file that would step without end in one frame.
constexpr int kPathStepsPerFrame = 65536;
constexpr uint32_t kMaxSplineSamples = 1024;

// The emitter-time graphs, in the order they are stepped.
constexpr int kEmitterGraphs[] = {
    GRAPH_DIRECTION,  GRAPH_EMISSION_RATE, GRAPH_SHAPE_B,         GRAPH_SHAPE_A,         GRAPH_ARC,
    GRAPH_MOTION_ANGLE, GRAPH_MOTION_RADIUS_X, GRAPH_MOTION_RADIUS_Y, GRAPH_MOTION_SPEED, GRAPH_SPEED_MAX,
    GRAPH_SPEED_MIN,  GRAPH_SPREAD,        GRAPH_FRAME_RATE,      GRAPH_GRAVITY_MAX,     GRAPH_GRAVITY_MIN,
    GRAPH_LIFE_MAX,   GRAPH_LIFE_MIN,      GRAPH_RADIAL_MAX,      GRAPH_RADIAL_MIN,      GRAPH_SIZE,
    GRAPH_SPIN,       GRAPH_SIZE_SCALE,    GRAPH_TANGENTIAL_MAX,  GRAPH_TANGENTIAL_MIN,  GRAPH_ALPHA,
};

// A 0-1 channel as a byte of a colour word. Clamped: a channel that
// overshoots by a frame's step, or a file's value outside 0-255, would
// spill into its neighbour and flash a wrong colour.
uint32_t TintByte(float channel) {
    const float scaled = channel * 255.0f;
    // Written as a negated comparison so that a NaN also ends here instead of reaching the cast. A
    // channel of 0.5 gives 127.5, cut to 127.
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= 255.0f) return 255;
    return static_cast<uint32_t>(scaled);
}

// A control point relative to the path's origin, held within int32.
int32_t RelativeTo(int32_t v, int64_t origin) {
    // The subtraction runs in 64 bits, because the difference of two int32 values may not fit in
    // one.
    return static_cast<int32_t>(std::clamp<int64_t>(v - origin, INT32_MIN, INT32_MAX));
}

// Holds an offset within +-amplitude, turning its direction at the bounds.
void Bounce(float& offset, int& direction, float amplitude) {
    // The direction is assigned, not negated, so meeting the same bound twice running cannot turn
    // it back outward.
    if (offset > amplitude) {
        direction = -1;
        offset = amplitude;
    } else if (-offset > amplitude) {
        direction = 1;
        offset = -amplitude;
    }
}

// The unit vector from the emitter to p; (0, 0) on the emitter itself.
void UnitFrom(float ex, float ey, float px, float py, float* ux, float* uy) {
    const float dx = px - ex, dy = py - ey;
    const float inv = ReciprocalSqrt(dx * dx + dy * dy);
    *ux = dx * inv;
    *uy = dy * inv;
}

}  // namespace

druxParticleEffect::druxParticleEffect(const char* fileName, const druxAnimation* animation)
    : druxParticleEffect(ReadSettings(fileName), animation) {}

druxParticleEffect::druxParticleEffect(const ParticleEffectSettings& settings, const druxAnimation* animation)
    : platform_(AcquireDrux(1)), settings_(settings) {
    if (animation) {
        // A copy of its own, because frame, timer, tint and blend are all changed here and the
        // caller's animation must not follow.
        animation_ = std::make_unique<druxAnimation>(*animation);
        animation_->ShowFrame(settings_.firstFrame);
        animation_->quad.blend = settings_.blend;
    }
    // maxParticles is a setting, so it is bounded before it decides an allocation. The pool is not
    // resized afterwards, which keeps references to its slots valid through a step.
    const int capacity = std::clamp<int>(settings_.maxParticles, 0, kMaxParticles);
    particles_.assign(static_cast<size_t>(capacity), EffectParticle{});
    // Runs before the path image exists; LoadPathImage therefore looks for the start again once it
    // has the pixels.
    Restart();
    LoadMaskImage();
    if (settings_.motion == EMITTER_MOTION_IMAGE_PATH) LoadPathImage();
    if (settings_.motion == EMITTER_MOTION_SPLINE) LoadSpline();
}

druxParticleEffect::~druxParticleEffect() {
    // Destroyed by hand, as a member would otherwise outlive the platform reference dropped below.
    animation_.reset();
    ReleaseImages();
    if (platform_) platform_->DropRef();
}

// --- the file ----------------------------------------------------------------

ParticleEffectSettings druxParticleEffect::ReadSettings(const char* fileName) {
    ParticleEffectSettings settings;
    settings.Clear();
    druxFileReader reader;
    reader.Open(fileName);
    ReadParticleEffectFile(reader, settings);
    return settings;
}


void druxParticleEffect::ResetGraphs() { settings_.ResetGraphs(); }

void druxParticleEffect::SetGraphFirstValue(int graph, float value) {
    // Graph numbers start at 1 and index the array directly. Colour is refused because it has a
    // record of its own, settings_.colour.
    if (graph < 1 || graph > kGraphCount || graph == GRAPH_COLOUR) return;
    settings_.graphs[graph].points[0].value = value;
}

namespace {

// The texture's 32-bit pixels over its whole surface; empty when they
// cannot be read.
std::vector<uint32_t> ReadPixels(c_DRUX& platform, TextureHandle texture, int w, int h) {
    std::vector<uint32_t> pixels;
    if (w <= 0 || h <= 0) return pixels;
    if (const uint32_t* p = platform.LockTexturePixels(texture, true, 0, 0, w, h)) {
        // Copied so that the texture can be unlocked at once and later lookups need no lock.
        pixels.assign(p, p + static_cast<size_t>(w) * static_cast<size_t>(h));
        platform.UnlockTexturePixels(texture);
    }
    return pixels;
}

}  // namespace

void druxParticleEffect::ReleaseImages() {
    if (!platform_) return;
    if (!IsNoTexture(maskTexture_)) platform_->ReleaseTexture(maskTexture_);
    if (!IsNoTexture(path_.texture)) platform_->ReleaseTexture(path_.texture);
    // Cleared so that a second call releases nothing twice.
    maskTexture_ = nullptr;
    path_.texture = nullptr;
}

void druxParticleEffect::LoadMaskImage() {
    if (platform_ && !IsNoTexture(maskTexture_)) platform_->ReleaseTexture(maskTexture_);
    maskTexture_ = nullptr;
    // Emptied before anything can fail: an empty mask is how SpawnOffset knows there is none to
    // use.
    maskPixels_.clear();
    maskImageW_ = maskImageH_ = maskSurfaceW_ = maskSurfaceH_ = 0;
    if (!platform_ || settings_.maskName[0] == '\0') return;
    maskTexture_ = platform_->LoadImageTexture(settings_.maskName, 0, false);
    if (IsNoTexture(maskTexture_)) return;
    // Both sizes are kept: the surface gives the length of a pixel row, the image's own size gives
    // the centre that picks are measured from.
    maskImageW_ = platform_->TextureWidth(maskTexture_, true);
    maskImageH_ = platform_->TextureHeight(maskTexture_, true);
    maskSurfaceW_ = platform_->TextureWidth(maskTexture_, false);
    maskSurfaceH_ = platform_->TextureHeight(maskTexture_, false);
    maskPixels_ = ReadPixels(*platform_, maskTexture_, maskSurfaceW_, maskSurfaceH_);
}

void druxParticleEffect::LoadPathImage() {
    if (platform_ && !IsNoTexture(path_.texture)) platform_->ReleaseTexture(path_.texture);
    // Replaces the whole record, handle included, so the old texture has to be released first.
    path_ = ImagePathRecord();
    if (!platform_ || settings_.pathName[0] == '\0' || settings_.motion != EMITTER_MOTION_IMAGE_PATH) return;
    path_.texture = platform_->LoadImageTexture(settings_.pathName, 0, false);
    if (IsNoTexture(path_.texture)) return;
    path_.width = platform_->TextureWidth(path_.texture, false);
    path_.height = platform_->TextureHeight(path_.texture, false);
    path_.pixels = ReadPixels(*platform_, path_.texture, path_.width, path_.height);
    path_.FindStart();
}

void druxParticleEffect::LoadSpline() {
    druxFileReader reader;
    // Opening comes last in the condition, so no file is touched when there is no name or the
    // motion is not a spline.
    if (settings_.pathName[0] == '\0' || settings_.motion != EMITTER_MOTION_SPLINE || !reader.Open(settings_.pathName)) {
        spline_.Clear();
        return;
    }
    spline_.Clear();
    uint32_t samples = 0;
    reader.ReadValue(samples);
    // The sample count drives the spline's allocation: a file must not ask
    // for billions.
    spline_.samplesPerSegment = std::clamp<uint32_t>(samples, 1, kMaxSplineSamples);
    spline_.Rebuild();
    uint8_t closed = 0;
    reader.ReadValue(closed);
    spline_.closed = closed != 0;
    spline_.Rebuild();
    float originX = 0.0f, originY = 0.0f;
    reader.ReadValue(originX);
    reader.ReadValue(originY);
    // The origin is stored as floats and the points as integers; cutting it to whole numbers keeps
    // the subtraction exact. An origin of 100.7 counts as 100, and a point at 130 becomes 30.
    const int64_t ox = TruncateToInt(originX), oy = TruncateToInt(originY);
    std::vector<druxSpline::ControlPoint> points;
    // The points have no count in front of them: reading goes on to the first incomplete pair,
    // which is dropped.
    for (int32_t xy[2]; reader.Read(xy, sizeof xy) == sizeof xy;)
        points.push_back({RelativeTo(xy[0], ox), RelativeTo(xy[1], oy)});
    spline_.AddPoints(points.data(), static_cast<int>(points.size()));
}

// --- running -----------------------------------------------------------------

void druxParticleEffect::Restart() {
    // Blanks the slots but leaves live_ alone; a caller that wants no live particles sets it to 0,
    // as StopEmitting does.
    std::fill(particles_.begin(), particles_.end(), EffectParticle{});
    ResetGraphs();
    phase_ = 0.0f;
    offsetX_ = offsetY_ = 0.0f;
    offsetDirectionX_ = offsetDirectionY_ = 1;
    path_.lastDx = path_.lastDy = 0;
    path_.FindStart();
}

void druxParticleEffect::StartEmitting() {
    // An endless run keeps its marker instead of a time, so Advance neither ages it nor steps its
    // graphs, yet still emits.
    age_ = settings_.duration == kEndless ? kEndless : 0.0f;
    Restart();
}

void druxParticleEffect::StopEmitting(bool removeParticles) {
    // Ends the births only. Without removeParticles the live ones play out in the following
    // Advance calls.
    age_ = kStopped;
    if (!removeParticles) return;
    live_ = 0;
    Restart();
}

void druxParticleEffect::StartEmittingAt(float x, float y) {
    // Stopped first so that SetEmitterPosition takes its stopped branch and sets the previous
    // position to the new one. Otherwise the first births would be spread between the old place
    // and the new.
    StopEmitting(false);
    SetEmitterPosition(x, y, false);
    StartEmitting();
}

void druxParticleEffect::MotionOffset(float* x, float* y) {
    *x = *y = 0.0f;
    // Where the motion pattern currently stands relative to its anchor; SetEmitterPosition adds it
    // so that moving the emitter does not restart the pattern.
    switch (settings_.motion) {
        case EMITTER_MOTION_CIRCLE:
            *x = std::cos(phase_) * Value(GRAPH_MOTION_RADIUS_X);
            *y = std::sin(phase_) * Value(GRAPH_MOTION_RADIUS_Y);
            break;
        case EMITTER_MOTION_OFFSET:
            *x = offsetX_;
            *y = offsetY_;
            break;
        case EMITTER_MOTION_IMAGE_PATH:
            *x = static_cast<float>(path_.x - path_.startX);
            *y = static_cast<float>(path_.y - path_.startY);
            break;
        case EMITTER_MOTION_SPLINE: {
            const druxSpline::Point at = spline_.PointAt(phase_);
            splineX_ = at.x;
            splineY_ = at.y;
            *x = static_cast<float>(at.x);
            *y = static_cast<float>(at.y);
            break;
        }
        default: break;
    }
}

void druxParticleEffect::SetEmitterPosition(float x, float y, bool shiftParticles) {
    // Three ways to move. Shifting carries the live particles and the previous position along. A
    // stopped emitter jumps. A running one keeps its old place as the previous position, so a move
    // from x 100 to 130 spreads the next births between the two.
    if (shiftParticles) {
        const float dx = x - currentX_, dy = y - currentY_;
        for (int i = 0; i < live_; ++i) {
            particles_[static_cast<size_t>(i)].x += dx;
            particles_[static_cast<size_t>(i)].y += dy;
        }
        previousX_ += dx;
        previousY_ += dy;
    } else if (age_ == kStopped) {
        previousX_ = x;
        previousY_ = y;
    } else {
        previousX_ = currentX_;
        previousY_ = currentY_;
    }
    float ox, oy;
    MotionOffset(&ox, &oy);
    currentX_ = x + ox;
    currentY_ = y + oy;
}

void druxParticleEffect::Advance(float dt) {
    const float duration = settings_.duration;
    if (age_ >= 0.0f) {
        age_ += dt;
        // Running out ends the emission, while the particles already born are still stepped below.
        if (age_ >= duration && !settings_.loop) age_ = kStopped;
    }
    // Nothing to do only when both are over: no births to come and no particle left.
    if (age_ == kStopped && live_ == 0) return;
    // An endless emitter's graphs stay at their first points: stepping them
    // over a duration of -1 would run them backwards for ever.
    if (age_ >= 0.0f) {
        StepGraphs(dt);
        // Tested after the graphs have been stepped to the end. The surplus is kept, so that loops
        // do not drift: with a duration of 2, an age of 2.05 goes on from 0.05.
        if (age_ >= duration && settings_.loop) {
            age_ -= duration;
            ResetGraphs();
        }
    }
    // Before Emit, which spreads the births over the distance covered here.
    StepMotion(dt);
    // With a common frame rate all particles show the same frame, so the animation is advanced
    // once for all of them. Otherwise StepParticleGraphs works out a frame for each.
    if (animation_ && !PerParticle(GRAPH_FRAME_RATE)) {
        animation_->play.frameTime = 1.0f / Value(GRAPH_FRAME_RATE);
        animation_->Advance(dt);
    }
    // The index moves on only past a survivor. When the last particle itself dies it is copied
    // onto itself, and the lowered live_ ends the loop. Removal changes the order of the
    // particles, and with it the order they are drawn in.
    for (int i = 0; i < live_;) {
        EffectParticle& p = particles_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.life && !settings_.neverExpire) {
            // The last one fills the hole and is stepped in this same pass.
            --live_;
            p = particles_[static_cast<size_t>(live_)];
            continue;
        }
        StepParticle(p, dt);
        ++i;
    }
    // After the loop above, so that a particle is not aged in the frame of its birth.
    if (age_ != kStopped) Emit(dt);
    // From here on the emitter counts as having stood still, until a motion or SetEmitterPosition
    // moves it.
    previousX_ = currentX_;
    previousY_ = currentY_;
}

void druxParticleEffect::StepGraphs(float dt) {
    const float duration = settings_.duration;
    for (int g : kEmitterGraphs) {
        GraphRecord& graph = settings_.graphs[g];
        // A per-particle graph has no single current value; StepParticle follows it with a segment
        // kept in each particle.
        if (!graph.perParticle) graph.StepEmitter(age_, duration, dt);
    }
    if (!settings_.colour.perParticle) settings_.colour.StepEmitter(age_, duration, dt);
}

void druxParticleEffect::StepMotion(float dt) {
    const float speed = Value(GRAPH_MOTION_SPEED);
    switch (settings_.motion) {
        case EMITTER_MOTION_CIRCLE: {
            const float rx = Value(GRAPH_MOTION_RADIUS_X), ry = Value(GRAPH_MOTION_RADIUS_Y);
            // Takes the old offset off, turns, then adds the new one, so the centre set by
            // SetEmitterPosition need not be stored. With a radius of 10 round 100, a quarter turn
            // from phase 0 goes from 110 back to 100 and adds about 0.
            currentX_ -= std::cos(phase_) * rx;
            currentY_ -= std::sin(phase_) * ry;
            phase_ += speed * dt;
            // Keeps the angle small, as a float that grew without end would lose the precision of
            // its steps.
            if (phase_ >= kTwoPi) phase_ -= kTwoPi;
            currentX_ += std::cos(phase_) * rx;
            currentY_ += std::sin(phase_) * ry;
            break;
        }
        case EMITTER_MOTION_OFFSET: {
            // Both axes bounce within the one amplitude of GRAPH_MOTION_RADIUS_X.
            const float amplitude = Value(GRAPH_MOTION_RADIUS_X), angle = Value(GRAPH_MOTION_ANGLE);
            const float dx = speed * dt * static_cast<float>(offsetDirectionX_);
            const float dy = speed * dt * static_cast<float>(offsetDirectionY_);
            offsetX_ += dx;
            offsetY_ += dy;
            // Clamps the stored offset and picks the direction for the next frame; dx and dy of
            // this frame are already fixed.
            Bounce(offsetX_, offsetDirectionX_, amplitude);
            Bounce(offsetY_, offsetDirectionY_, amplitude);
            currentX_ += dx * std::cos(angle);
            currentY_ += dy * std::sin(angle);
            break;
        }
        case EMITTER_MOTION_IMAGE_PATH: {
            // Here phase_ counts path steps owed. A speed of 160 over 0.02 seconds adds 3.2: three
            // steps are walked and 0.2 waits for the next frame.
            phase_ += speed * dt;
            for (int n = 0; phase_ >= 1.0f && n < kPathStepsPerFrame; ++n) {
                int dx, dy;
                path_.Step(&dx, &dy);
                currentX_ += static_cast<float>(dx);
                currentY_ += static_cast<float>(dy);
                phase_ -= 1.0f;
            }
            // What a frame could not walk is dropped, so that a speed too high
            // for the float's steps of 1 cannot stall the frame.
            if (phase_ >= 1.0f) phase_ = 0.0f;
            break;
        }
        case EMITTER_MOTION_SPLINE: {
            // Swaps the old offset for the new one as the circle does, with phase_ as the place
            // along the spline.
            const druxSpline::Point from = spline_.PointAt(phase_);
            currentX_ -= static_cast<float>(from.x);
            currentY_ -= static_cast<float>(from.y);
            phase_ += speed * dt;
            // Starts over at the beginning; the distance beyond the end is not carried.
            if (phase_ > spline_.totalLength) phase_ = 0.0f;
            const druxSpline::Point to = spline_.PointAt(phase_);
            splineX_ = to.x;
            splineY_ = to.y;
            currentX_ += static_cast<float>(to.x);
            currentY_ += static_cast<float>(to.y);
            break;
        }
        default: break;
    }
}

// --- particles ---------------------------------------------------------------

void druxParticleEffect::StepParticle(EffectParticle& p, float dt) {
    float ux, uy;
    if (PerParticle(GRAPH_DIRECTION)) {
        // The direction bends over the particle's life.
        const float a = p.baseAngle + p.directionOffset;
        // The birth speed keeps the direction of birth, while only the speed from the life graph
        // follows the bent angle.
        p.x += dt * (p.directionX * p.baseSpeed + p.speedLife * std::cos(a));
        p.y += dt * (p.directionY * p.baseSpeed + p.speedLife * std::sin(a));
        UnitFrom(currentX_, currentY_, p.x, p.y, &ux, &uy);
    } else {
        // Taken before the move here, but after it in the branch above; swapping either changes
        // the forces below.
        UnitFrom(currentX_, currentY_, p.x, p.y, &ux, &uy);
        p.x += dt * p.directionX * (p.baseSpeed + p.speedLife);
        p.y += dt * p.directionY * (p.baseSpeed + p.speedLife);
    }
    const float radial = p.radialBase + p.radialLife;
    const float tangential = p.tangentialBase + p.tangentialLife;
    const float gravity = p.gravityBase + p.gravityLife;
    // Radial force acts along the unit vector and tangential force along the same vector turned a
    // quarter. For a particle straight right of the emitter, (1, 0), radial adds to x and
    // tangential to y. On the emitter itself both vanish and gravity alone remains. These add up
    // in the velocity, apart from the speed given at birth.
    p.velocityX += dt * (ux * radial - uy * tangential);
    p.velocityY += dt * (uy * radial + ux * tangential + gravity);
    p.x += p.velocityX * dt;
    p.y += p.velocityY * dt;
    // A particle of no life that never expires has no life to spread its
    // graphs over.
    if (p.life > 0.0f) StepParticleGraphs(p, dt);
}

void druxParticleEffect::StepParticleGraphs(EffectParticle& p, float dt) {
    // The graphs are shared and read-only here; each particle brings its own segment and value, so
    // particles of different ages can follow the same graph.
    const GraphRecord* g = settings_.graphs;
    const float age = p.age, life = p.life;
    if (PerParticle(GRAPH_FRAME_RATE)) {
        g[GRAPH_FRAME_RATE].StepParticle(p.frameRateSegment, p.frameRate, nullptr, age, life, dt);
        if (p.frameRate > 0.0f && animation_) {
            // Borrows the shared animation to work out one particle's frame: rewind, set the timer
            // to the particle's age, advance, read the result. ShowFrame zeroes the timer, so it
            // has to come before the timer is set. Draw shows the stored frame again for each
            // particle.
            animation_->ShowFrame(0);
            animation_->play.frameTime = 1.0f / p.frameRate;
            animation_->play.timer = age;
            animation_->Advance(platform_ ? platform_->FrameSeconds() : 0.0f);
            p.frame = animation_->play.currentFrame;
        }
    }
    if (settings_.colour.perParticle) {
        // Stepped in the 0-255 range and then stored a second time as 0-1, the form that Draw
        // converts to bytes.
        float rgb[3] = {p.red255, p.green255, p.blue255};
        settings_.colour.StepParticle(p.colourSegment, rgb, age, life, dt);
        p.red255 = rgb[0];
        p.green255 = rgb[1];
        p.blue255 = rgb[2];
        p.red = rgb[0] / 255.0f;
        p.green = rgb[1] / 255.0f;
        p.blue = rgb[2] / 255.0f;
    }
    if (PerParticle(GRAPH_ALPHA)) {
        g[GRAPH_ALPHA].StepParticle(p.alphaSegment, p.alpha255, nullptr, age, life, dt);
        p.alpha = p.alpha255 / 255.0f;
    }
    // Spin and size also pass their birth value, because Birth may have varied it away from the
    // graph's first point.
    if (PerParticle(GRAPH_SPIN)) g[GRAPH_SPIN].StepParticle(p.spinSegment, p.spin, &p.spinStart, age, life, dt);
    if (PerParticle(GRAPH_SIZE)) g[GRAPH_SIZE].StepParticle(p.sizeSegment, p.size, &p.sizeStart, age, life, dt);
    if (PerParticle(GRAPH_DIRECTION))
        g[GRAPH_DIRECTION].StepParticle(p.directionSegment, p.directionOffset, nullptr, age, life, dt);
    // The four life graphs have no emitter-wide form, so they are stepped without asking
    // PerParticle.
    g[GRAPH_SPEED_LIFE].StepParticle(p.speedLifeSegment, p.speedLife, nullptr, age, life, dt);
    g[GRAPH_GRAVITY_LIFE].StepParticle(p.gravityLifeSegment, p.gravityLife, nullptr, age, life, dt);
    g[GRAPH_RADIAL_LIFE].StepParticle(p.radialLifeSegment, p.radialLife, nullptr, age, life, dt);
    g[GRAPH_TANGENTIAL_LIFE].StepParticle(p.tangentialLifeSegment, p.tangentialLife, nullptr, age, life, dt);
}

// Without a platform there is no generator, and the lower bound serves as a fixed result.
float druxParticleEffect::Random(float min, float max) { return platform_ ? platform_->NextRandomFloat(min, max) : min; }

int druxParticleEffect::RandomInt(int min, int max) { return platform_ ? platform_->NextRandomInt(min, max) : min; }

void druxParticleEffect::Emit(float dt) {
    // The fraction of a particle is carried over, so that slow rates still emit. At 50 a second
    // and frames of 0.016, the first frame makes 0.8 and no birth, the second 1.6 and one birth
    // with 0.6 carried.
    const float e = dt * Value(GRAPH_EMISSION_RATE) + carried_;
    const float whole = std::trunc(e);
    carried_ = e - whole;
    const int limit = std::min<int>(static_cast<int>(particles_.size()), settings_.maxParticles);
    const int room = limit - live_;
    // Births that find no room are lost, not postponed, since only the fraction was carried. The
    // negated test also stops a NaN.
    if (room <= 0 || !(whole >= 1.0f)) return;
    // Compared as floats before the cast, because converting a float too large for an int is
    // undefined.
    const int n = whole >= static_cast<float>(room) ? room : static_cast<int>(whole);
    // Birth raises live_ itself, so each turn fills the next slot.
    for (int i = 0; i < n; ++i) Birth(particles_[static_cast<size_t>(live_)]);
}

bool druxParticleEffect::MaskPick(float* mx, float* my) {
    for (int tries = 0; tries < kMaskTries; ++tries) {
        // Draws random pixels until one has a non-zero alpha, which makes every such pixel equally
        // likely. Too many misses end in (0, 0), the middle of the image.
        const int x = RandomInt(0, maskSurfaceW_ - 1);
        const int y = RandomInt(0, maskSurfaceH_ - 1);
        // Rows are as long as the surface, not the image, which may be narrower.
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(maskSurfaceW_) + static_cast<size_t>(x);
        if (at < maskPixels_.size() && (maskPixels_[at] >> 24) != 0) {
            *mx = static_cast<float>(x) - static_cast<float>(maskImageW_) * 0.5f;
            *my = static_cast<float>(y) - static_cast<float>(maskImageH_) * 0.5f;
            return true;
        }
    }
    *mx = *my = 0.0f;
    return false;
}

void druxParticleEffect::SpawnOffset(EffectParticle& p) {
    // The two values change meaning with the shape: the bounds of the radius for a ring, width and
    // height for a box, scale and rotation in radians for a mask.
    const float a = Value(GRAPH_SHAPE_A), b = Value(GRAPH_SHAPE_B);
    const int steps = settings_.steps;
    switch (settings_.spawn) {
        case SPAWN_RING: {
            const float arc = Value(GRAPH_ARC);
            // With steps the angle falls on even divisions that leave out the end of the arc: 4
            // steps over a full turn give 0, 90, 180 and 270 degrees, so the start is not favoured
            // by a double at 360.
            const float angle = steps > 0 ? static_cast<float>(RandomInt(0, steps - 1)) * arc / static_cast<float>(steps)
                                          : Random(0.0f, arc);
            // Each coordinate draws a radius of its own.
            p.x += std::cos(angle) * Random(b, a);
            p.y += std::sin(angle) * Random(b, a);
            break;
        }
        case SPAWN_BOX:
            p.x += Random(-a * 0.5f, a * 0.5f);
            p.y += Random(-b * 0.5f, b * 0.5f);
            break;
        case SPAWN_MASK: {
            // Without pixels the particle stays at the emitter's position.
            if (maskPixels_.empty()) break;
            float mx, my;
            MaskPick(&mx, &my);
            // Turns the pick by b about the image's middle, then scales it by a.
            p.x += (mx * std::cos(b) - my * std::sin(b)) * a;
            p.y += (mx * std::sin(b) + my * std::cos(b)) * a;
            break;
        }
        default: break;
    }
}

void druxParticleEffect::Birth(EffectParticle& p) {
    const GraphRecord* g = settings_.graphs;
    // The slot may still hold a particle that has died, so every field starts from its default.
    p = EffectParticle{};
    p.life = Random(Value(GRAPH_LIFE_MIN), Value(GRAPH_LIFE_MAX));
    // x and y draw separate shares, so births fill the rectangle between the two positions instead
    // of following the line: a move from (100, 50) to (130, 70) can give (125, 52).
    p.x = previousX_ + (currentX_ - previousX_) * Random(0.0f, 1.0f);
    p.y = previousY_ + (currentY_ - previousY_) * Random(0.0f, 1.0f);
    if (PerParticle(GRAPH_FRAME_RATE)) p.frameRate = FirstValue(GRAPH_FRAME_RATE);
    SpawnOffset(p);

    const int steps = settings_.steps;
    const float spread = Value(GRAPH_SPREAD);
    // Steps divide the spread from angle 0 upward: 4 steps over a spread of 2 give 0, 0.5, 1 and
    // 1.5. Otherwise the angle is random and centred on a quarter turn below 0, which points
    // toward negative y. A ring has already used the steps for its positions.
    if (steps > 0 && settings_.spawn != SPAWN_RING)
        p.baseAngle = static_cast<float>(RandomInt(0, steps - 1)) * spread / static_cast<float>(steps);
    else
        p.baseAngle = Random(0.0f, spread) - spread * 0.5f - kHalfPi;
    // A graph of the emitter gives its value at this moment, which the particle keeps for life; a
    // per-particle graph starts from its first point and is stepped later.
    p.directionOffset = PerParticle(GRAPH_DIRECTION) ? FirstValue(GRAPH_DIRECTION) : Value(GRAPH_DIRECTION);
    p.directionX = std::cos(p.baseAngle + p.directionOffset);
    p.directionY = std::sin(p.baseAngle + p.directionOffset);

    p.baseSpeed = Random(Value(GRAPH_SPEED_MIN), Value(GRAPH_SPEED_MAX));
    p.speedLife = FirstValue(GRAPH_SPEED_LIFE);
    p.gravityBase = Random(Value(GRAPH_GRAVITY_MIN), Value(GRAPH_GRAVITY_MAX));
    p.radialBase = Random(Value(GRAPH_RADIAL_MIN), Value(GRAPH_RADIAL_MAX));
    p.tangentialBase = Random(Value(GRAPH_TANGENTIAL_MIN), Value(GRAPH_TANGENTIAL_MAX));
    p.gravityLife = FirstValue(GRAPH_GRAVITY_LIFE);
    p.radialLife = FirstValue(GRAPH_RADIAL_LIFE);
    p.tangentialLife = FirstValue(GRAPH_TANGENTIAL_LIFE);

    // A size or spin at birth: a random share, up to the variation, of the
    // way toward the graph's next point.
    auto varied = [&](int graph, int variation) {
        const GraphRecord& r = g[graph];
        const float k = Value(variation);
        if (r.perParticle) {
            // A single point has no next one to vary toward.
            if (r.count < 2) return r.points[0].value;
            const float first = r.points[0].value, second = r.points[1].value;
            // With points 10 and 30 and a variation of 0.5, the result lies between 10 and 20.
            return Random(first, first + (second - first) * k);
        }
        const float cur = r.value;
        const int s = r.segment;
        // The same rule from the emitter's current value toward the end of its current segment;
        // past the last point there is no variation.
        return s + 1 < r.count ? Random(cur, cur + (r.points[s + 1].value - cur) * k) : cur;
    };
    // The start is kept beside the value because StepParticle takes it along on every later step.
    p.size = p.sizeStart = varied(GRAPH_SIZE, GRAPH_SIZE_VARIATION);
    p.spin = p.spinStart = varied(GRAPH_SPIN, GRAPH_SPIN_VARIATION);

    const ColourGraphRecord& colour = settings_.colour;
    if (colour.perParticle) {
        p.red255 = ColourGraphRecord::Channel(colour.points[0].colour, 16);
        p.green255 = ColourGraphRecord::Channel(colour.points[0].colour, 8);
        p.blue255 = ColourGraphRecord::Channel(colour.points[0].colour, 0);
        p.red = p.red255 / 255.0f;
        p.green = p.green255 / 255.0f;
        p.blue = p.blue255 / 255.0f;
    } else {
        // Cut to whole 0-255 steps before the division, so an interpolated 127.9 counts as 127.
        p.red = static_cast<float>(TruncateToInt(colour.red)) / 255.0f;
        p.green = static_cast<float>(TruncateToInt(colour.green)) / 255.0f;
        p.blue = static_cast<float>(TruncateToInt(colour.blue)) / 255.0f;
    }
    if (PerParticle(GRAPH_ALPHA)) {
        p.alpha255 = FirstValue(GRAPH_ALPHA);
        p.alpha = p.alpha255 / 255.0f;
    } else {
        p.alpha = Value(GRAPH_ALPHA) / 255.0f;
    }
    // The slot passed in must be the first free one, as Emit does it; this line is what makes it
    // live.
    ++live_;
}

void druxParticleEffect::Draw() {
    if (!animation_) return;
    const bool framePerParticle = PerParticle(GRAPH_FRAME_RATE);
    const float sizeScale = Value(GRAPH_SIZE_SCALE);
    for (int i = 0; i < live_; ++i) {
        const EffectParticle& p = particles_[static_cast<size_t>(i)];
        // Every particle sets the shared animation's frame anew, since the one before it may have
        // left another. The timer this zeroes is not needed between frames in this mode.
        if (framePerParticle) animation_->ShowFrame(p.frame);
        // Packed as alpha, red, green, blue from the highest byte down; TintByte keeps each within
        // its 8 bits, so the parts can be joined with a plain or.
        const uint32_t tint =
            TintByte(p.alpha) << 24 | TintByte(p.red) << 16 | TintByte(p.green) << 8 | TintByte(p.blue);
        animation_->SetTint(tint);
        const float scale = p.size * sizeScale;
        // The angle is worked out from the age, not accumulated: spin 2 at age 1.5 gives 3. A spin
        // that changes over the life therefore rescales the whole angle turned so far.
        animation_->DrawTransformed(p.x, p.y, p.age * p.spin, scale, scale);
    }
}
