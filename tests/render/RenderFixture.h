// A renderer on the headless backend, with the recorder to read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/DRUX_Impl.h"
#include "support/HeadlessEngine.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/platform/sys/headless/RecordingDevice.h"

using Call = sys::RecordingDevice::Call;

// Open must succeed before Api, R or Rec are used, since the pointers behind them stay null until
// then.
class HeadlessRender : public ::testing::Test {
protected:
    // Opens the platform full screen on a desktop of the given size; the
    // record starts empty.
    void Open(int w = 1024, int h = 768, bool depth = true) {
        platform_ = std::make_unique<test::HeadlessPlatform>();
        drux_ = &platform_->drux();
        headless_ = &platform_->backend();
        headless_->SetDesktopSize(w, h);
        // Set before OpenPlatform, so the platform opens with the depth choice already made.
        drux_->ChangeState(DRUX_STATE_DEPTHBUFFER, depth);
        ASSERT_TRUE(drux_->OpenPlatform());
        ASSERT_TRUE(R().DeviceExists());
        rec_ = headless_->Recorder();
        ASSERT_NE(rec_, nullptr);
        // Drops what opening itself recorded, so later counts cover only the calls a test makes.
        rec_->ForgetRecord();
    }

    void TearDown() override {
        platform_.reset();
        drux_ = nullptr;
    }

    c_DRUX* Api() { return drux_; }
    Renderer& R() { return drux_->Render(); }
    sys::RecordingDevice& Rec() { return *rec_; }

    // Corners run from (x, y) along the top edge and back along the other, with texture
    // coordinates going from 0 to 1. Quad(t, 2, 10, 5, 4) puts corner 2 at (14, 9) with u and v
    // both 1.
    static QuadRecord Quad(TextureHandle texture, int blend, float x = 0, float y = 0, float size = 1,
                           uint32_t colour = 0xFFFFFFFF) {
        QuadRecord q{};
        q.v[0] = {x, y, 0, colour, 0, 0};
        q.v[1] = {x + size, y, 0, colour, 1, 0};
        q.v[2] = {x + size, y + size, 0, colour, 1, 1};
        q.v[3] = {x, y + size, 0, colour, 0, 1};
        q.texture = texture;
        q.blend = blend;
        return q;
    }

    // One primitive count for each recorded draw, in order, which shows how quads were grouped
    // into draws.
    std::vector<int> DrawSizes() const {
        std::vector<int> sizes;
        for (const auto& d : rec_->Draws()) sizes.push_back(d.primitives);
        return sizes;
    }

    // Owns the platform; the raw pointers below are borrowed from it.
    std::unique_ptr<test::HeadlessPlatform> platform_;
    DRUX_Impl* drux_ = nullptr;
    sys::HeadlessBackend* headless_ = nullptr;
    sys::RecordingDevice* rec_ = nullptr;
};
