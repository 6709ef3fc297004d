// A headless platform with a scratch folder mounted, for effect files and
// the pictures they name, and a 64 x 64 particle animation.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/druxAnimation.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/ParticleFiles.h"

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform_ = std::make_unique<test::HeadlessPlatform>();
        ASSERT_TRUE(drux().OpenPlatform());
        drux().MountSource(folder_.Path().c_str(), false);
        texture_ = drux().CreateBlankTexture(64, 64);
        animation_ = std::make_unique<druxAnimation>(texture_, 2, 10.0f, 0, 0, 64, 64);
        animation_->hotX = animation_->hotY = 32;
        drux().SeedRandom(12345);
    }
    void TearDown() override {
        animation_.reset();
        platform_.reset();
    }

    DRUX_Impl& drux() { return platform_->drux(); }
    sys::RecordingDevice& recorder() { return *platform_->backend().Recorder(); }
    const druxAnimation* Animation() const { return animation_.get(); }

    void Save(const std::string& name, const std::vector<uint8_t>& bytes) {
        folder_.Write(name, std::string(bytes.begin(), bytes.end()));
    }
    void SavePng(const std::string& name, const contentgen::Image& image) { Save(name, image.EncodePng()); }

    // The quads a draw call gives, in order.
    template <typename DrawFn>
    std::vector<QuadRecord> QuadsOf(DrawFn draw) {
        recorder().ForgetRecord();
        drux().BeginDraw(nullptr);
        draw();
        drux().EndDraw();
        std::vector<QuadRecord> quads;
        for (const auto& d : recorder().Draws()) {
            if (d.kind != DRUX_PRIM_QUADS) continue;
            for (size_t i = 0; i + 3 < d.vertices.size(); i += 4) {
                QuadRecord q{};
                for (int c = 0; c < 4; ++c) q.v[c] = d.vertices[i + size_t(c)];
                q.texture = d.texture;
                q.blend = d.blend;
                quads.push_back(q);
            }
        }
        return quads;
    }

private:
    std::unique_ptr<test::HeadlessPlatform> platform_;
    test::TempFolder folder_;
    TextureHandle texture_ = nullptr;
    std::unique_ptr<druxAnimation> animation_;
};

// An effect that emits straight up from the emission point at a fixed rate,
// every random range empty so that results follow by hand.
inline contentgen::QlivEffect PlainEffect() {
    contentgen::QlivEffect e;
    e.duration = 10.0f;
    e.maxParticles = 1000;
    e.spawn = 9;  // no shape: born at the emission point
    e.Constant(1, 10).Constant(2, 10);      // life
    e.Constant(13, 1).Constant(14, 1);      // size, size scale
    e.Constant(18, 0xFFFFFF).Constant(19, 255);  // white, opaque
    e.Constant(21, 10);                     // emission rate
    e.Constant(24, 100).Constant(25, 100);  // speed
    return e;
}
