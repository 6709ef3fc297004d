/*
 * Loads an emitter record from a file and runs a fixed pool of particles from it, drawing them all
 * with one borrowed sprite. Starting, stopping and moving only set the age and the two positions;
 * Advance then ages the emitter, steps the live particles and gives birth to new ones, and Draw
 * reads the result. Live particles fill the first live_ slots of the pool without gaps, which both
 * removal and birth rely on. The previous and current positions mark the stretch along which the
 * next births are spread.
 */
#include "engine/draw/druxPsiSystem.h"

#include <cmath>
#include <cstring>

#include "engine/core/ReciprocalSqrt.h"
#include "engine/core/druxVec2.h"
#include "engine/draw/druxSprite.h"
#include "engine/platform/c_DRUX.h"

namespace {

constexpr float kHalfPi = 1.5707964f;

}  // namespace

druxPsiSystem::druxPsiSystem(const char* fileName, druxSprite* sprite_) : sprite(sprite_), platform_(AcquireDrux(1)) {
    if (!platform_ || !fileName) return;
    int size = 0;
    unsigned char* data = platform_->ReadWholeFile(fileName, &size);
    if (!data) return;
    // A short file is not a whole record: what it has, and zeros after.
    const size_t used = size > 0 ? std::min<size_t>(static_cast<size_t>(size), sizeof record) : 0;
    unsigned char bytes[sizeof(EmitterRecord)] = {};
    std::memcpy(bytes, data, used);
    std::memcpy(&record, bytes, sizeof record);
    // The record holds its own copy by now, so the file's buffer can go.
    platform_->FreeFileData(data);
}

druxPsiSystem::~druxPsiSystem() {
    if (platform_) platform_->DropRef();
}

void druxPsiSystem::StartEmitting() { age_ = record.lifetime == kEndless ? kEndless : 0.0f; }

void druxPsiSystem::StopEmitting(bool removeParticles) {
    age_ = kStopped;
    if (removeParticles) live_ = 0;
}

// Stopping comes first because a stopped emitter sets both positions to (x, y). If it were still
// running, the old place would stay as the previous position and the first births would spread
// from there.
void druxPsiSystem::StartEmittingAt(float x, float y) {
    StopEmitting(false);
    SetEmitterPosition(x, y, false);
    StartEmitting();
}

void druxPsiSystem::SetEmitterPosition(float x, float y, bool shiftParticles) {
    if (shiftParticles) {
        const float dx = x - currentX_, dy = y - currentY_;
        for (int i = 0; i < live_; ++i) {
            particles_[i].x += dx;
            particles_[i].y += dy;
        }
        // The previous position shifts by the same amount, so a stretch not yet used for births
        // keeps its length and direction.
        previousX_ += dx;
        previousY_ += dy;
    } else if (age_ == kStopped) {
        previousX_ = x;
        previousY_ = y;
    } else {
        // Only the last move before an Advance counts: going from 0 to 10 and then to 30 spreads
        // the births over 10 to 30.
        previousX_ = currentX_;
        previousY_ = currentY_;
    }
    currentX_ = x;
    currentY_ = y;
}

void druxPsiSystem::Advance(float dt) {
    // The endless and stopped ages are both negative, so neither is moved on here. An emitter that
    // reaches its lifetime in this step gives no births in it.
    if (age_ >= 0.0f) {
        age_ += dt;
        if (record.lifetime <= age_) age_ = kStopped;
    }
    for (int i = 0; i < live_;) {
        EmitterParticle& p = particles_[i];
        p.age += dt;
        if (p.life <= p.age) {
            // The last one fills the hole and is stepped in this same pass.
            --live_;
            p = particles_[live_];
            continue;
        }
        // (ux, uy) points from the emitter to the particle and (-uy, ux) is at right angles to it.
        // For a particle straight to the right, radial changes velocityX and tangential changes
        // velocityY.
        const float dx = p.x - currentX_, dy = p.y - currentY_;
        const float inv = ReciprocalSqrt(dx * dx + dy * dy);
        const float ux = dx * inv, uy = dy * inv;
        p.velocityX += dt * (ux * p.radial - uy * p.tangential);
        p.velocityY += dt * (uy * p.radial + ux * p.tangential);
        p.velocityY += dt * p.gravity;
        p.x += p.velocityX * dt;
        p.y += p.velocityY * dt;
        p.spin += p.spinChange * dt;
        p.size += p.sizeChange * dt;
        p.colour.r += p.colourChange.r * dt;
        p.colour.g += p.colourChange.g * dt;
        p.colour.b += p.colourChange.b * dt;
        p.colour.a += p.colourChange.a * dt;
        ++i;
    }
    if (age_ != kStopped) {
        // At rate 80 and dt 0.016, e is 1.28: one birth, and 0.28 is carried to the next frame.
        // Births that find the pool full are dropped, not carried.
        const float e = dt * static_cast<float>(record.rate) + carried_;
        const float whole = std::trunc(e);
        carried_ = e - whole;
        for (float n = 0.0f; n < whole && live_ < kMaxParticles; n += 1.0f) Birth(particles_[live_]);
    }
    // Closes the stretch just used, so an emitter that isn't moved again gives its next births
    // around one point.
    previousX_ = currentX_;
    previousY_ = currentY_;
}

// Fills the slot just past the live ones and counts it only at the end. Births follow the stepping
// in Advance, so a new particle first moves in the next frame.
void druxPsiSystem::Birth(EmitterParticle& p) {
    const EmitterRecord& r = record;
    auto random = [this](float min, float max) { return platform_ ? platform_->NextRandomFloat(min, max) : min; };
    p = EmitterParticle{};
    p.life = random(r.lifeMin, r.lifeMax);

    // One share for both axes keeps the point on the line between the two positions, before up to
    // 2 px of scatter on each axis.
    const float t = random(0.0f, 1.0f);
    p.x = previousX_ + (currentX_ - previousX_) * t;
    p.y = previousY_ + (currentY_ - previousY_) * t;
    p.x += random(-2.0f, 2.0f);
    p.y += random(-2.0f, 2.0f);

    // The spread is centred on the direction: a spread of 1 gives -0.5 to 0.5 around it. Direction
    // 0 alone gives a negative velocityY.
    float angle = random(0.0f, r.spread) + (r.direction - kHalfPi) - r.spread * 0.5f;
    if (r.relative) {
        // Direction 0 points back along the way the emitter moved.
        const druxVec2 back{previousX_ - currentX_, previousY_ - currentY_};
        // Adding kHalfPi cancels the one subtracted above.
        angle += back.AngleTo(nullptr) + kHalfPi;
    }
    const float speed = random(r.speedMin, r.speedMax);
    p.velocityX = std::cos(angle) * speed;
    p.velocityY = std::sin(angle) * speed;

    p.gravity = random(r.gravityMin, r.gravityMax);
    p.radial = random(r.radialMin, r.radialMax);
    p.tangential = random(r.tangentialMin, r.tangentialMax);

    // Each value a random share, up to its variation, of the way toward
    // its end; then the change that reaches the end at the end of life.
    auto toward = [&](float start, float end, float variation, float* value, float* change) {
        *value = random(start, start + (end - start) * variation);
        *change = (end - *value) / p.life;
    };
    // With start 1, end 3 and variation 0.5 the size is drawn between 1 and 2; a draw of 1.5 with
    // a life of 2 s changes by 0.75 a second and ends at 3.
    toward(r.sizeStart, r.sizeEnd, r.sizeVariation, &p.size, &p.sizeChange);
    toward(r.spinStart, r.spinEnd, r.spinVariation, &p.spin, &p.spinChange);
    const druxColour &from = r.colourStart, &to = r.colourEnd;
    toward(from.r, to.r, r.colourVariation, &p.colour.r, &p.colourChange.r);
    toward(from.g, to.g, r.colourVariation, &p.colour.g, &p.colourChange.g);
    toward(from.b, to.b, r.colourVariation, &p.colour.b, &p.colourChange.b);
    toward(from.a, to.a, r.alphaVariation, &p.colour.a, &p.colourChange.a);
    ++live_;
}

void druxPsiSystem::Draw() {
    if (!sprite) return;
    // The sprite belongs to the owner, so its four corner colours are kept here and put back after
    // the loop.
    const uint32_t own[4] = {sprite->quad.v[0].colour, sprite->quad.v[1].colour, sprite->quad.v[2].colour,
                             sprite->quad.v[3].colour};
    // A negative starting red selects the sprite's own colour, taken from its first corner; only
    // the alpha then comes from the particle.
    const bool spriteColour = record.colourStart.r < 0.0f;
    for (int i = 0; i < live_; ++i) {
        const EmitterParticle& p = particles_[i];
        if (spriteColour) {
            const uint32_t alpha = druxColour{0.0f, 0.0f, 0.0f, p.colour.a}.ToARGB() & 0xFF000000u;
            sprite->SetTint(alpha | (own[0] & 0x00FFFFFFu));
        } else {
            sprite->SetTint(p.colour.ToARGB());
        }
        // The angle is the present spin times the age, not a running sum, so a changing spin also
        // rescales the turn already made.
        sprite->DrawTransformed(p.x, p.y, p.spin * p.age, p.size, p.size);
    }
    for (int c = 0; c < 4; ++c) sprite->SetTint(own[c], c);
}
