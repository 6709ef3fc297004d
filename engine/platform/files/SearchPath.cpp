/*
 * Keeps a list of mounted paths and answers whole-file reads from their sources. Mount and Unmount
 * reduce a path to the same upper-cased key, while the source opens the spelling found on disk.
 * Mount puts each new record at the front, and Read walks from there and stops at the first source
 * that delivers, so a later mount hides equal names in earlier ones.
 */
#include "engine/platform/files/SearchPath.h"

#include <cstring>
#include <optional>

#include "engine/platform/files/FileData.h"
#include "engine/platform/files/FilePaths.h"
#include "engine/platform/files/Folder.h"
#include "engine/platform/files/GrfFileSystem.h"

namespace {

constexpr std::size_t kMaxNameLength = 255;

// The absolute path without one trailing separator, as both Mount and
// Unmount see it.
std::string NormalisedMountPath(const char* path) {
    std::string absolute = MakeAbsolutePath(path);
    // The size test keeps the root "/" from becoming an empty path.
    if (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
    return absolute;
}

// The path as it is spelt on disk: the exact path, or one whose components
// differ only in case.
std::optional<std::string> ExistingPath(const std::string& absolute) {
    if (FileExists(absolute)) return absolute;
    if (absolute.empty() || absolute[0] != '/') return std::nullopt;
    return FindIgnoringCase("/", absolute.substr(1));
}

}  // namespace

bool SearchPath::Mount(const char* path, bool listOnly) {
    const std::string absolute = NormalisedMountPath(path);
    const std::optional<std::string> real = ExistingPath(absolute);
    if (!real) return false;
    // The key is made from the requested path, not from the spelling found on disk, because
    // Unmount builds its key without calling ExistingPath.
    std::string key = ToUpperAscii(absolute);
    for (const MountRecord& record : mounts_)
        if (record.key == key) return false;

    MountRecord record{std::move(key), *real, nullptr};
    if (!listOnly) {
        if (FileAttributesOf(*real) & kAttributeDirectory)
            record.source = std::make_unique<Folder>(*real);
        else
            record.source = std::make_unique<GrfFileSystem>(*real);
    }
    mounts_.push_front(std::move(record));
    return true;
}

void SearchPath::Unmount(const char* path) {
    const std::string key = ToUpperAscii(NormalisedMountPath(path));
    for (auto it = mounts_.begin(); it != mounts_.end(); ++it) {
        if (it->key == key) {
            mounts_.erase(it);
            return;
        }
    }
}

unsigned char* SearchPath::Read(const char* name, int* size) const {
    int ignored = 0;
    if (!size) size = &ignored;
    *size = 0;
    if (!name || std::strlen(name) > kMaxNameLength) return nullptr;
    const std::string lower = ToLowerAscii(name);
    for (const MountRecord& record : mounts_) {
        // Paths mounted with listOnly have no source and must be passed over.
        if (!record.source) continue;
        int found = 0;
        if (unsigned char* data = record.source->ReadWholeFile(lower.c_str(), &found)) {
            *size = found;
            // The block now belongs to the caller, who returns it through Free.
            return data;
        }
    }
    return nullptr;
}

void SearchPath::Free(unsigned char* data) { FreeFileDataBlock(data); }
