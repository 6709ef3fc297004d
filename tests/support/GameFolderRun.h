// A test's own generated game folder for running the whole application in:
// written into a fresh temporary folder that becomes the current folder,
// with the player files kept under it. Leave puts everything back.
#pragma once

#include <filesystem>
#include <string>

namespace test {

class GameFolderRun {
public:
    // tag names the temporary folder; false with *error set when the
    // content cannot be generated or written.
    bool Enter(const std::string& tag, std::string* error);
    void Leave();
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_, previous_;
};

}  // namespace test
