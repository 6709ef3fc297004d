// A private X server for tests that need a real window: Xvfb picks a free
// display itself (-displayfd), so parallel tests never race for one, and
// DISPLAY points at it while the object lives.
//
//   test::XvfbDisplay display;
//   if (!display.Installed()) GTEST_SKIP() << "Xvfb is not installed";
//   ASSERT_TRUE(display.Running()) << display.Error();
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

class XvfbDisplay {
public:
    explicit XvfbDisplay(int width = 1024, int height = 768);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Installed() const { return installed_; }
    bool Running() const { return pid_ > 0 && !name_.empty(); }
    const std::string& Name() const { return name_; }  // ":N"
    const std::string& Error() const { return error_; }

private:
    bool installed_ = false;
    pid_t pid_ = -1;
    std::string name_, error_, previousDisplay_;
    bool hadDisplay_ = false;
};

// The X window id of an SDL window, as xdotool takes it; empty when the
// window is not an X11 one.
std::string X11WindowId(void* sdlWindow);

// True when an executable of that name is on $PATH.
bool ProgramOnPath(const std::string& name);
// Runs a program found on $PATH, waits for it and gives its exit code (-1
// when it could not run). Its output goes to the test's output.
int RunProgram(const std::vector<std::string>& argv);

}  // namespace test
