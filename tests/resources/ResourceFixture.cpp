/*
 * Gives each test a silent headless engine and a fresh scratch folder, and takes both down
 * afterwards. The constructor installs the backend before it opens audio, then makes the folder
 * current and mounts it. The destructor unmounts and closes audio, leaves the folder before
 * deleting it, and drops its engine reference last.
 */
#include "ResourceFixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/platform/sys/headless/HeadlessBackend.h"

ResourceTest::ResourceTest() : drux_(static_cast<DRUX_Impl*>(AcquireDrux(1))) {
    auto backend = sys::CreateHeadlessBackend();
    backend->SetAudioOutput(sys::AudioOutput::None);
    backend_ = backend.get();
    drux_->UseBackend(std::move(backend));
    drux_->Audio().Open();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "tavril-res-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    drux_->MountSource(root_.string().c_str(), false);
}

ResourceTest::~ResourceTest() {
    drux_->UnmountAllSources();
    drux_->Audio().Close();
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    drux_->DropRef();
}

void ResourceTest::Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path p = root_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

void ResourceTest::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    Write(name, std::string(bytes.begin(), bytes.end()));
}

void ResourceTest::Remove(const std::string& name) const { std::filesystem::remove(root_ / name); }
