// A private copy of the generated sample folder for one test that changes
// content or plays with player files: the game runs in it, and its player
// files go to a folder inside it. The test's process leaves with everything
// removed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace test {

class GameCopy {
public:
    GameCopy();
    ~GameCopy();
    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;

    // Empty with the reason once the copy is ready.
    const std::string& Error() const { return error_; }
    std::filesystem::path Game() const { return folder_.Path() / "game"; }
    // Where the game keeps the player files ("user.cfg", "User_<slot>.dat").
    std::filesystem::path Players() const;

private:
    TempFolder folder_;
    std::filesystem::path previous_;
    std::string error_;
};

}  // namespace test
