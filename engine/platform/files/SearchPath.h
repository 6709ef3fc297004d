// The mount list of search sources, newest first, and whole-file reads by
// name through it.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/platform/files/FileSystem.h"

class DRUX_Impl;

// One mounted path. key is the absolute path upper-cased, used only for the
// "mounted once" rule; the source opens the real path.
struct MountRecord {
    std::string key;
    std::string path;
    std::unique_ptr<FileSystem> source;  // null for a path recorded without a source
};

class SearchPath {
public:
    explicit SearchPath(DRUX_Impl&) {}

    // A folder becomes a Folder source, anything else an archive source (a
    // file that is not an archive mounts but finds nothing). False for a
    // missing path or one already mounted. listOnly records the path without
    // a source.
    bool Mount(const char* path, bool listOnly);
    void Unmount(const char* path);
    void UnmountAll() { mounts_.clear(); }

    // The first source, newest first, that has the name (lower-cased, at
    // most 255 characters). Null and *size = 0 when none has it; an empty
    // file gives a valid buffer and *size = 0.
    unsigned char* Read(const char* name, int* size) const;
    static void Free(unsigned char* data);

    const std::list<MountRecord>& Mounts() const { return mounts_; }

private:
    std::list<MountRecord> mounts_;
};
