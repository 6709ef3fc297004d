/*
 * Serves loose files in two attempts: the name as given, then the spelling that the cached listing
 * finds. The name is first reduced to a relative path without "..", and both attempts use that
 * checked form. The caller gets a complete buffer or null, never a partly read one.
 */
#include "engine/platform/files/Folder.h"

#include <cerrno>
#include <climits>
#include <optional>

#include "engine/platform/files/FileData.h"
#include "engine/platform/files/FileHandle.h"
#include "engine/platform/files/FilePaths.h"

namespace {

// The name as a '/'-separated path that stays below the folder, or nothing.
std::optional<std::string> RelativeInside(const char* name) {
    std::string relative = JoinPath("", name);
    // Slashes are already converted here, so a leading backslash is refused as absolute too.
    if (relative.empty() || relative[0] == '/') return std::nullopt;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        // The whole component is compared: "a/../b" is refused, while "a..b" passes.
        if (relative.compare(start, end - start, "..") == 0) return std::nullopt;
        start = end + 1;
    }
    return relative;
}

}  // namespace

unsigned char* Folder::ReadWholeFile(const char* name, int* size) {
    const std::optional<std::string> relative = RelativeInside(name);
    if (!relative) return nullptr;

    FileHandle file(JoinPath(path_, *relative));
    if (!file.IsOpen()) {
        // Only a missing name or path component leads to the listing; another error, such as
        // denied access, ends the lookup.
        if (errno != ENOENT && errno != ENOTDIR) return nullptr;
        // The exact spelling is missing: the file may differ only in case.
        const std::optional<std::string> found = listing_.Find(*relative);
        if (!found) return nullptr;
        file = FileHandle(*found);
        if (!file.IsOpen()) return nullptr;
    }

    uint64_t length = 0;
    // *size is an int, so a longer file could not be reported.
    if (!file.RegularFileSize(&length) || length > static_cast<uint64_t>(INT_MAX)) return nullptr;
    unsigned char* data = AllocFileData(static_cast<std::size_t>(length), 1);
    if (!data) return nullptr;
    if (!file.ReadAt(0, data, static_cast<std::size_t>(length))) {
        FreeFileDataBlock(data);
        return nullptr;
    }
    *size = static_cast<int>(length);
    return data;
}
