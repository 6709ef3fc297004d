// The drawing fixture with a 64 x 64 particle animation and a known seed,
// and an effect whose results follow by hand.
#pragma once

#include <memory>

#include "draw/DrawnFixture.h"
#include "engine/draw/druxAnimation.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/ParticleFiles.h"

class ParticleTest : public Drawn {
protected:
    void SetUp() override {
        Drawn::SetUp();
        animation_ = std::make_unique<druxAnimation>(drux().CreateBlankTexture(64, 64), 2, 10.0f, 0, 0, 64, 64);
        animation_->hotX = animation_->hotY = 32;
        drux().SeedRandom(12345);
    }
    void TearDown() override {
        animation_.reset();
        Drawn::TearDown();
    }

    const druxAnimation* Animation() const { return animation_.get(); }
    void SavePng(const std::string& name, const contentgen::Image& image) { Save(name, image.EncodePng()); }

private:
    std::unique_ptr<druxAnimation> animation_;
};

// An effect that emits straight up from the emission point at a fixed rate,
// every random range empty so that results follow by hand.
inline contentgen::QlivEffect PlainEffect() {
    contentgen::QlivEffect e;
    e.duration = 10.0f;
    e.maxParticles = 1000;
    e.spawn = 9;  // no shape: born at the emission point
    e.Constant(1, 10).Constant(2, 10);           // life
    e.Constant(13, 1).Constant(14, 1);           // size, size scale
    e.Constant(18, 0xFFFFFF).Constant(19, 255);  // white, opaque
    e.Constant(21, 10);                          // emission rate
    e.Constant(24, 100).Constant(25, 100);       // speed
    return e;
}
