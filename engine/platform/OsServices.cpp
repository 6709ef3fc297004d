/*
 * Finds the program and user data folders and starts other programs without waiting for them.
 * Started holds the pids of children not yet collected: StartProcess adds to it, and
 * ReapFinishedProcesses removes those that have ended, so they do not linger as zombies. The list
 * has no lock, so calls must not overlap across threads.
 */
#include "engine/platform/OsServices.h"

#include <SDL.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace os {

namespace {

std::vector<pid_t>& Started() {
    static std::vector<pid_t> pids;
    return pids;
}

}  // namespace

std::string ProgramFolder() {
    std::string folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    } else {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) folder = exe.parent_path().string();
    }
    // Callers can append a file name directly. An empty folder stays empty, since adding a slash
    // would turn it into the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string AppDataFolder() {
    std::filesystem::path folder;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    if (xdg && xdg[0] == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !home[0]) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        if (!home || !home[0]) return {};
        folder = std::filesystem::path(home) / ".local" / "share";
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // This check decides success, so an error from the creation above needs no test of its own.
    if (!std::filesystem::is_directory(folder, ec)) return {};
    return folder.string();
}

bool StartProcess(const std::string& program, const std::vector<std::string>& argv, bool searchPath,
                  const std::string& workDir) {
    ReapFinishedProcesses();
    std::vector<char*> args;
    // These pointers borrow from argv, which must stay unchanged until the spawn returns.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // argv includes the program's own name as its first entry; an empty list gets it here.
    if (args.empty()) args.push_back(const_cast<char*>(program.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    pid_t pid = 0;
    const int rc = searchPath ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, args.data(), environ)
                              : posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The spawn calls return the error number itself instead of setting errno.
    if (rc != 0) return false;
    Started().push_back(pid);
    return true;
}

void ReapFinishedProcesses() {
    auto& pids = Started();
    std::erase_if(pids, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // A result of 0 means still running, so the pid stays. A negative one means it cannot be
        // waited for, and keeping it would retry forever.
        return r == pid || r < 0;
    });
}

}  // namespace os
