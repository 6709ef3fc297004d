// A scratch folder tree for file tests, removed with everything in it, and
// the current folder moved into it for relative mounts.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The current folder belongs to the whole process, so trees that overlap in time must end in
// reverse order of creation.
class TempTree {
public:
    TempTree() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavril-files-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given, hence the writable string, and
        // returns that same buffer, which root_ copies.
        root_ = ::mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    ~TempTree() {
        // Goes back first, so that the folder being removed is no longer the current one.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    const std::filesystem::path& Root() const { return root_; }
    std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

    // Missing parent folders are made on the way. The stream is a temporary, closed at the end of
    // its statement, so the bytes can be read as soon as this returns.
    void Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void Write(const std::string& relative, const std::vector<unsigned char>& bytes) const {
        Write(relative, std::string(bytes.begin(), bytes.end()));
    }
    void MakeFolder(const std::string& relative) const { std::filesystem::create_directories(root_ / relative); }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};
