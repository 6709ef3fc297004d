// The renderer on the OpenGL device, offscreen: SDL's EGL-based offscreen
// video driver gives a real 3.3-core context on Mesa's software rasteriser
// with no display, and its output is the same from run to run.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/DRUX_Impl.h"
#include "support/GlTestBackend.h"

class GlRender : public ::testing::Test {
protected:
    // A window of w x h (its drawable is the back buffer) on a desktop of
    // desktopW x desktopH (the size a switch to full screen gives).
    void Open(int w, int h, bool depth = true, int desktopW = 0, int desktopH = 0) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        drux_ = static_cast<DRUX_Impl*>(AcquireDrux(1));
        auto backend = std::make_unique<test::GlTestBackend>(desktopW ? desktopW : w, desktopH ? desktopH : h);
        backend_ = backend.get();
        drux_->UseBackend(std::move(backend));
        drux_->ChangeState(DRUX_STATE_FULLSCREEN, 0);
        drux_->ChangeState(DRUX_STATE_WIDTH, w);
        drux_->ChangeState(DRUX_STATE_HEIGHT, h);
        drux_->ChangeState(DRUX_STATE_DEPTHBUFFER, depth);
        ASSERT_TRUE(drux_->OpenPlatform()) << SDL_GetError();
        gpu_ = drux_->Render().Gpu();
        ASSERT_NE(gpu_, nullptr);
        w_ = w;
        h_ = h;
    }

    void TearDown() override {
        if (!drux_) return;
        if (drux_->HasWindow()) drux_->ClosePlatform();
        drux_->DropRef();
        drux_ = nullptr;
    }

    c_DRUX* Api() { return drux_; }

    // Back-buffer pixels, 0xAARRGGBB, top row first.
    std::vector<uint32_t> Read(int x, int y, int w, int h) {
        std::vector<uint32_t> out(static_cast<size_t>(w) * h);
        EXPECT_TRUE(gpu_->ReadScreen({x, y, w, h}, out.data()));
        return out;
    }
    uint32_t Pixel(int x, int y) { return Read(x, y, 1, 1)[0]; }

    static QuadRecord Quad(TextureHandle texture, int blend, float x, float y, float w, float h, uint32_t colour,
                           float z = 0) {
        QuadRecord q{};
        q.v[0] = {x, y, z, colour, 0, 0};
        q.v[1] = {x + w, y, z, colour, 1, 0};
        q.v[2] = {x + w, y + h, z, colour, 1, 1};
        q.v[3] = {x, y + h, z, colour, 0, 1};
        q.texture = texture;
        q.blend = blend;
        return q;
    }

    DRUX_Impl* drux_ = nullptr;
    test::GlTestBackend* backend_ = nullptr;
    GpuDevice* gpu_ = nullptr;
    int w_ = 0, h_ = 0;
};

// Channels within a tolerance, for blending that rounds.
inline ::testing::AssertionResult NearColour(uint32_t actual, uint32_t expected, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>(actual >> shift & 0xFF), e = static_cast<int>(expected >> shift & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char text[96];
            std::snprintf(text, sizeof text, "actual 0x%08X, expected 0x%08X (+-%d per channel)", actual, expected,
                          tolerance);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}
