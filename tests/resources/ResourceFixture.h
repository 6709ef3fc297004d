// The engine instance on the headless backend with silent audio, the
// current folder moved into a scratch folder that is mounted, and helpers
// to write content files into it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/DRUX_Impl.h"

class ResourceTest : public ::testing::Test {
protected:
    ResourceTest();
    ~ResourceTest() override;

    DRUX_Impl& drux() { return *drux_; }
    sys::HeadlessBackend& backend() { return *backend_; }
    const std::filesystem::path& root() const { return root_; }

    void Write(const std::string& name, const std::string& bytes) const;
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void Remove(const std::string& name) const;

private:
    DRUX_Impl* drux_;
    sys::HeadlessBackend* backend_ = nullptr;
    std::filesystem::path root_, previous_;
};
