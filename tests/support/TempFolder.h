// A fresh folder below /tmp for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>

namespace test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file (making its folders) and gives its path.
    std::filesystem::path Write(const std::string& relative, const std::string& content) const;
    // The file's content, or "<missing>".
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

}  // namespace test
