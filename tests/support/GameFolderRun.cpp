/*
 * Generates a game folder and makes it the current folder until Leave. The current folder and
 * XDG_DATA_HOME belong to the whole process, so runs must not overlap.
 */
#include "support/GameFolderRun.h"

#include <stdlib.h>

#include "tools/contentgen/content/Content.h"

namespace test {

bool GameFolderRun::Enter(const std::string& tag, std::string* error) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("tavril-" + tag + "-XXXXXX")).string();
    // mkdtemp writes the final name into pattern itself.
    if (!::mkdtemp(pattern.data())) {
        *error = "no temporary folder";
        return false;
    }
    root_ = pattern;
    contentgen::GameFolder game;
    if (!contentgen::BuildGameContent(game, error) || !game.Write(root_, error)) return false;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    setenv("XDG_DATA_HOME", (root_ / "appdata").c_str(), 1);
    return true;
}

void GameFolderRun::Leave() {
    unsetenv("XDG_DATA_HOME");
    // Empty when Enter failed before it changed folders.
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

}  // namespace test
