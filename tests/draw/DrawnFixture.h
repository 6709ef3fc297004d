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
#include "support/DrawnQuads.h"
#include "support/HeadlessEngine.h"

// A test body's own sprites, fonts and models are destroyed before TearDown runs, so they can
// still release their textures while the platform exists.
class Drawn : public ::testing::Test {
protected:
    void SetUp() override {
        platform_ = std::make_unique<test::HeadlessPlatform>();
        ASSERT_TRUE(drux().OpenPlatform());
        // The recorder is asked for after the platform has opened. A failed ASSERT in SetUp makes
        // the test framework skip the test body, so tests can use rec_ without checking it.
        rec_ = platform_->backend().Recorder();
        ASSERT_NE(rec_, nullptr);
        std::string pattern = (std::filesystem::temp_directory_path() / "tavril-drawn-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        drux().MountSource(root_.string().c_str(), false);
    }
    void TearDown() override {
        // The platform goes first, so it is done with the mounted folder before the folder is
        // deleted.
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
        return test::DrawnQuads(drux(), platform_->backend(), draw);
    }

    std::unique_ptr<test::HeadlessPlatform> platform_;
    // A plain pointer to the backend's recorder, not owned here. It must not be used once
    // platform_ has been reset.
    sys::RecordingDevice* rec_ = nullptr;
    std::filesystem::path root_;
};
