// A search source that is a packed archive file. The directory is read once
// at construction; entry data is read, and unpacked, at every request, with
// the file opened anew each time.
//
// Archive bytes are outside input: the directory must fit in the file, every
// entry's data must lie inside it, and a packed entry must unpack to exactly
// its unpacked size. A directory that does not fit leaves the source finding
// nothing; a damaged entry reads as missing.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/files/FileSystem.h"
#include "engine/platform/files/GrfEntry.h"

class GrfFileSystem final : public FileSystem {
public:
    // The largest unpacked size a packed entry may claim: a guard against a
    // tiny damaged entry asking for gigabytes.
    static constexpr uint32_t kMaxUnpackedSize = 256u << 20;
    // Spare bytes after every entry's data.
    static constexpr std::size_t kSpareBytes = 1024;
    // Stored entries from this size on are copied out of a mapping of the
    // archive: past the caches' size the kernel's page-by-page read copy
    // runs markedly slower than memcpy. Smaller ones are read directly, which
    // costs less than making the mapping.
    static constexpr uint32_t kMappedCopySize = 4u << 20;

    explicit GrfFileSystem(std::string path);

    bool IsOpen() const override { return !notOpen_; }
    // name is looked up by its bytes as they are, backslashes included.
    unsigned char* ReadWholeFile(const char* name, int* size) override;

    int Method() const { return method_; }
    const std::vector<GrfEntry>& Entries() const { return entries_; }
    // One directory entry's data, checked and unpacked; null when damaged.
    unsigned char* ReadEntry(const GrfEntry& entry, int* size) const;

private:
    std::string path_;
    bool notOpen_ = true;
    int method_ = 0;
    std::vector<GrfEntry> entries_;
};
