/*
 * Creates a folder below the user's application-data folder and returns its path in a caller's
 * buffer, left empty when a step fails.
 */
#include "launch/MakeAppDataPath.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/OsServices.h"

bool MakeAppDataPath(const char* subfolder, char* out, int size) {
    if (out && size > 0) out[0] = '\0';
    const std::string base = os::AppDataFolder();
    if (base.empty() || !subfolder) return false;
    const std::filesystem::path folder = std::filesystem::path(base) / subfolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Checks the disk because create_directories also returns false for a folder that already
    // existed.
    if (!std::filesystem::is_directory(folder, ec)) return false;
    const std::string path = folder.string() + "/";
    // A cut path would name some other folder: better none at all.
    if (!out || size <= 0 || path.size() >= static_cast<size_t>(size)) return false;
    // The size check left room for the terminator copied here.
    std::memcpy(out, path.c_str(), path.size() + 1);
    return true;
}
