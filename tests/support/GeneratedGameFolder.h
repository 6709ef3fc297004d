// The generated sample game folder, made once per build of a test program
// and shared by its tests (each test runs in a process of its own, and the
// generator takes seconds under the sanitizers). Read only: a test that
// changes content writes a folder of its own.
#pragma once

#include <filesystem>
#include <string>

namespace test {

// The folder's path, generating it when this build of the program has none
// yet; empty with *error set when the generator fails.
std::filesystem::path GeneratedGameFolder(std::string* error);

}  // namespace test
