/*
 * Starts an Xvfb process, reads the display number it chose from a pipe, and points DISPLAY at it
 * until the destructor stops the server and restores the variable. The constructor returns at the
 * first step that fails, leaving the display name empty. Programs run through RunProgram inherit
 * the environment and so reach the same display.
 */
#include "XvfbDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

extern char** environ;

// The desktop bus library, which SDL's X11 video loads, keeps an allocation
// of its own until the process ends; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace test {

std::string X11WindowId(void* sdlWindow) {
    SDL_SysWMinfo info;
    // SDL checks this version before filling the struct, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!sdlWindow || !SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return {};
    return std::to_string(info.info.x11.window);
}

bool ProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
    return false;
}

int RunProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow from argv's strings, and the list must end in a null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (argv.empty() || posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A program ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

XvfbDisplay::XvfbDisplay(int width, int height) {
    installed_ = ProgramOnPath("Xvfb");
    if (!installed_) return;

    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "pipe failed";
        return;
    }
    // Only the read end closes on exec; the server must inherit the write end, whose number it
    // gets after -displayfd.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Keys never repeat: on a loaded machine an injected press can wait
    // longer than the usual repeat delay for its release.
    const char* args[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                          "-noreset", "-ardelay", "60000", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The server's chatter about keyboard maps is noise in test output.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(args), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, the pipe would never report its end if the server died, and the
    // poll below would wait out its timeout.
    close(fds[1]);
    if (rc != 0) {
        pid_ = -1;
        close(fds[0]);
        error_ = "Xvfb could not be started";
        return;
    }

    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The 20 seconds apply to each byte. A newline, the end of the pipe or a timeout ends the
    // number: "99\n" gives ":99".
    while (poll(&p, 1, 20000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        // pid_ stays set, so the destructor still stops the server.
        error_ = "Xvfb did not report its display";
        return;
    }
    name_ = ":" + number;
    if (const char* old = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = old;
    }
    setenv("DISPLAY", name_.c_str(), 1);
}

XvfbDisplay::~XvfbDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Collects the ended process so that it does not stay a zombie.
        waitpid(pid_, &status, 0);
    }
    // A name is set only just before DISPLAY is changed, so an empty one means there is nothing to
    // restore.
    if (!name_.empty()) {
        if (hadDisplay_)
            setenv("DISPLAY", previousDisplay_.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
}

}  // namespace test
