// A read-only view of part of an open file, unmapped when it goes.
//
// Large copies out of a file run faster from a mapping than through read:
// the kernel copies page by page, while the library's memcpy streams the
// whole run. The pages are mapped all at once when the view is made, so the
// copy takes no page faults. The caller checks the range against the file's
// size first: bytes past the end of the file are not readable.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/platform/files/FileHandle.h"

class FileMapping {
public:
    FileMapping(const FileHandle& file, uint64_t offset, std::size_t length);
    FileMapping(const FileMapping&) = delete;
    FileMapping& operator=(const FileMapping&) = delete;
    ~FileMapping();

    bool IsMapped() const { return base_ != nullptr; }
    // The byte at the offset asked for; null when the mapping failed.
    const unsigned char* Data() const { return base_ ? base_ + lead_ : nullptr; }

private:
    unsigned char* base_ = nullptr;  // page-aligned start of the mapping
    std::size_t lead_ = 0;           // bytes from base_ to the offset asked for
    std::size_t mappedLength_ = 0;
};
