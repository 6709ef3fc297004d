/*
 * Starts real programs and looks up the running program's folder, so it needs a system with
 * /bin/true, "true" on the search path and a build path containing "tests".
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/OsServices.h"

namespace {

TEST(StartProcess, ReportsWhetherTheProgramStarted) {
    EXPECT_TRUE(os::StartProcess("/bin/true", {"/bin/true"}, false));
    EXPECT_TRUE(os::StartProcess("true", {"true"}, true)) << "found on the path";
    EXPECT_FALSE(os::StartProcess("true", {"true"}, false)) << "not looked up on the path";
    EXPECT_FALSE(os::StartProcess("/no/such/program", {"/no/such/program"}, false));
    EXPECT_FALSE(os::StartProcess("/bin/true", {"/bin/true"}, false, "/no/such/folder"));
    os::ReapFinishedProcesses();
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    const std::string folder = os::ProgramFolder();
    // Fatal, because back() on an empty string is undefined behaviour.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_NE(folder.find("tests"), std::string::npos) << folder;
}

}  // namespace
