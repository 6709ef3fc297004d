/*
 * Creates a uniquely named folder, reads and writes files below it in binary, and deletes the
 * whole tree on destruction.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace test {

TempFolder::TempFolder() {
    char pattern[] = "/tmp/tavril-test-XXXXXX";
    // mkdtemp fills in the Xs in place. On failure path_ stays empty, which the destructor takes
    // as nothing to remove.
    if (mkdtemp(pattern)) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempFolder::Write(const std::string& relative, const std::string& content) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::Read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace test
