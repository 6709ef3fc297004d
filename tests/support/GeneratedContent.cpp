/*
 * Opens the headless platform on the shared generated folder and reads its main script into a
 * manager that gResMgr points to for the length of a test. Frame queues input and runs one pass of
 * the main loop.
 */
#include "GeneratedContent.h"

#include "GeneratedGameFolder.h"
#include "engine/resources/druxResMgr.h"

namespace {

// As the game mounts them: each to the head of the search order.
constexpr const char* kSources[] = {"data", "sound", "script", "levels", "image", "lang", "font", "fsdata"};

}  // namespace

void GeneratedContent::SetUp() {
    std::string error;
    const std::filesystem::path folder = test::GeneratedGameFolder(&error);
    ASSERT_FALSE(folder.empty()) << error;
    ASSERT_TRUE(drux().OpenPlatform());
    previous_ = std::filesystem::current_path();
    // Must come before the mounts, whose names are relative.
    std::filesystem::current_path(folder);
    resources = new druxResMgr();
    resources->MountLocal(nullptr);
    for (const char* source : kSources) resources->MountLocal(source);
    resources->LoadScript("tavril.zev");
    gResMgr = resources;
}

void GeneratedContent::TearDown() {
    // A manager that a test put there itself is left alone.
    if (gResMgr == resources) gResMgr = nullptr;
    delete resources;
    resources = nullptr;
    drux().UnmountAllSources();
    if (!previous_.empty()) std::filesystem::current_path(previous_);
}

void GeneratedContent::Frame(std::initializer_list<sys::Event> events, const std::function<void()>& inFrame) {
    for (const sys::Event& e : events) backend().QueueEventNow(e);
    test::RunFrames(drux(), 1, [&] {
        if (inFrame) inFrame();
        // The frame count of 1 ends the loop.
        return false;
    });
}
