// A search source of loose files below one folder.
#pragma once

#include <string>

#include "engine/platform/files/FileSystem.h"
#include "engine/platform/files/FolderListing.h"

class Folder final : public FileSystem {
public:
    // path: the folder's real absolute path, as it is spelt on disk.
    explicit Folder(std::string path) : path_(path), listing_(std::move(path)) {}

    bool IsOpen() const override { return true; }
    // Backslashes in name count as '/'. A name that is absolute or climbs
    // out with ".." finds nothing (names come from content files). A name
    // whose case differs from the file on disk is still found, through the
    // folder's listing, read once.
    unsigned char* ReadWholeFile(const char* name, int* size) override;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
    FolderListing listing_;
};
