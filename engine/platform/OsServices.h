// The few operating-system services the platform and the entry point need
// beyond the window: folders and starting other programs.
#pragma once

#include <string>
#include <vector>

namespace os {

// The folder of the program file, with a trailing '/'.
std::string ProgramFolder();

// The user's application-data folder ($XDG_DATA_HOME, else
// ~/.local/share), made when missing; no trailing '/'. Empty when it cannot
// be found or made.
std::string AppDataFolder();

// Starts program with the argument vector argv (argv[0] included) and does
// not wait for it. searchPath looks the program up in $PATH; workDir, when
// not empty, is the new process's current folder. Never goes through a
// shell, so no part of an argument is ever read as a command. True when the
// process was started.
bool StartProcess(const std::string& program, const std::vector<std::string>& argv, bool searchPath,
                  const std::string& workDir = {});

// Collects the exit status of started programs that have ended, so none
// lingers as a zombie.
void ReapFinishedProcesses();

}  // namespace os
