// A headless platform with a folder of its own mounted, and the quads a
// piece of drawing hands to the renderer.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "support/HeadlessEngine.h"

class Drawn : public ::testing::Test {
protected:
    void SetUp() override {
        platform_ = std::make_unique<test::HeadlessPlatform>();
        ASSERT_TRUE(drux().OpenPlatform());
        rec_ = platform_->backend().Recorder();
        ASSERT_NE(rec_, nullptr);
        std::string pattern = (std::filesystem::temp_directory_path() / "tavril-drawn-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        drux().MountSource(root_.string().c_str(), false);
    }
    void TearDown() override {
        platform_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    DRUX_Impl& drux() { return platform_->drux(); }
    void Save(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(root_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                            std::streamsize(bytes.size()));
    }
    // The quads drawn between Begin and End, in order.
    std::vector<QuadRecord> QuadsOf(const std::function<void()>& draw) {
        rec_->ForgetRecord();
        drux().BeginDraw(nullptr);
        draw();
        drux().EndDraw();
        std::vector<QuadRecord> quads;
        for (const auto& d : rec_->Draws()) {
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

    std::unique_ptr<test::HeadlessPlatform> platform_;
    sys::RecordingDevice* rec_ = nullptr;
    std::filesystem::path root_;
};
