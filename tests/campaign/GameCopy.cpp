/*
 * Fills the copy from the generated folder, then points process-wide state at it: the working
 * directory, XDG_DATA_HOME and the zeroed global save and profile blocks.
 */
#include "GameCopy.h"

#include <stdlib.h>

#include <cstring>

#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"
#include "support/GeneratedGameFolder.h"

namespace test {

GameCopy::GameCopy() {
    const std::filesystem::path generated = GeneratedGameFolder(&error_);
    if (generated.empty()) return;
    std::error_code ec;
    std::filesystem::copy(generated, Game(), std::filesystem::copy_options::recursive, ec);
    // With error_ set and previous_ still empty, the destructor knows the directory was never
    // changed.
    if (ec) {
        error_ = "copying the game folder: " + ec.message();
        return;
    }
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(Game());  // the game runs in its folder
    setenv("XDG_DATA_HOME", (folder_.Path() / "appdata").c_str(), 1);
    std::memset(&gSave, 0, sizeof gSave);
    std::memset(&gProfile, 0, sizeof gProfile);
}

GameCopy::~GameCopy() {
    unsetenv("XDG_DATA_HOME");
    // Done in the body, so the process has left the folder before folder_ is destroyed.
    if (!previous_.empty()) std::filesystem::current_path(previous_);
}

std::filesystem::path GameCopy::Players() const { return folder_.Path() / "appdata" / "Tavril2"; }

}  // namespace test
