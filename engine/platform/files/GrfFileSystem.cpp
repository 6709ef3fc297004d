/*
 * Reads a packed archive in two stages. The constructor checks the header and loads the directory
 * into entries_; later reads match a name's key there and pass the entry to ReadEntry. That
 * reopens the file, checks the entry's range and sizes, then copies or unpacks the data into a new
 * buffer. The directory stays unchanged after construction, and a failure at any step yields null
 * with *size untouched.
 */
#include "engine/platform/files/GrfFileSystem.h"

#include <bzlib.h>
#include <zlib.h>

#include <climits>
#include <cstring>
#include <memory>
#include <new>

#include "engine/platform/files/FileData.h"
#include "engine/platform/files/FileHandle.h"
#include "engine/platform/files/FileMapping.h"
#include "engine/platform/files/GrfFormat.h"
#include "engine/platform/files/NameCrc.h"
#include "engine/platform/files/UnpackUcl.h"

namespace {

bool InsideFile(uint64_t offset, uint64_t length, uint64_t fileSize) {
    // Subtracting instead of adding keeps the sum from wrapping. With fileSize 100, offset 90 and
    // length 20, the test is 20 <= 10 and fails; the first comparison keeps the subtraction from
    // going below zero.
    return offset <= fileSize && length <= fileSize - offset;
}

// Unpacks with the archive's method into a buffer of the given capacity;
// true only when the library reports success and exactly `expected` bytes.
bool Unpack(int method, unsigned char* out, std::size_t capacity, const unsigned char* in, std::size_t inLength,
            uint32_t expected) {
    switch (method) {
        case GRF_METHOD_ZLIB: {
            // Holds the capacity going in and the produced length coming out, which is why it is
            // compared with expected only after the call.
            uLongf length = capacity;
            return uncompress(out, &length, in, inLength) == Z_OK && length == expected;
        }
        case GRF_METHOD_UCL: {
            unsigned length = static_cast<unsigned>(capacity);
            return UnpackUcl(out, &length, in, static_cast<unsigned>(inLength)) && length == expected;
        }
        case GRF_METHOD_BZIP2: {
            unsigned length = static_cast<unsigned>(capacity);
            // small = 1: the slower decoder that needs far less memory.
            const int result = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(out), &length,
                                                          const_cast<char*>(reinterpret_cast<const char*>(in)),
                                                          static_cast<unsigned>(inLength), 1, 0);
            return result == BZ_OK && length == expected;
        }
        default:
            return false;
    }
}

// A stored entry's bytes into `into`, which holds at least its size.
bool CopyStored(const FileHandle& file, const GrfEntry& entry, unsigned char* into) {
    // The range must already be checked against the file size, as ReadEntry does, since touching
    // mapped pages past the end faults. If the mapping fails, the plain read below takes over.
    if (entry.unpackedSize >= GrfFileSystem::kMappedCopySize) {
        const FileMapping view(file, entry.offset, entry.unpackedSize);
        if (view.IsMapped()) {
            std::memcpy(into, view.Data(), entry.unpackedSize);
            return true;
        }
    }
    return file.ReadAt(entry.offset, into, entry.unpackedSize);
}

}  // namespace

GrfFileSystem::GrfFileSystem(std::string path) : path_(std::move(path)) {
    const FileHandle file(path_);
    uint64_t fileSize = 0;
    unsigned char header[kGrfHeaderSize];
    if (!file.RegularFileSize(&fileSize) || fileSize < kGrfHeaderSize || !file.ReadAt(0, header, sizeof header))
        return;
    method_ = static_cast<int>(ReadLe32(header + kGrfMethodOffset));
    const int32_t count = static_cast<int32_t>(ReadLe32(header + kGrfCountOffset));
    // The count is signed in the file, so a negative one is refused before it is widened. A count
    // of 3 needs 48 bytes after the 128-byte header, so a file of at least 176.
    if (count < 0 || !InsideFile(kGrfHeaderSize, static_cast<uint64_t>(count) * kGrfEntrySize, fileSize)) return;

    std::vector<unsigned char> directory(static_cast<std::size_t>(count) * kGrfEntrySize);
    if (!directory.empty() && !file.ReadAt(kGrfHeaderSize, directory.data(), directory.size())) return;
    entries_.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) entries_.push_back(GrfEntry::FromFile(&directory[i * kGrfEntrySize]));
    // Cleared only once the whole directory is loaded, so each early return above leaves the
    // source closed. A count of 0 gets here too and opens an empty archive.
    notOpen_ = false;
}

unsigned char* GrfFileSystem::ReadWholeFile(const char* name, int* size) {
    if (notOpen_) return nullptr;
    // Only keys are compared, as entries hold no names; two names with the same key cannot be told
    // apart.
    const uint32_t key = NameCrc(name);
    for (const GrfEntry& entry : entries_)
        if (entry.key == key) return ReadEntry(entry, size);  // the first entry with the key wins
    return nullptr;
}

unsigned char* GrfFileSystem::ReadEntry(const GrfEntry& entry, int* size) const {
    const FileHandle file(path_);
    uint64_t fileSize = 0;
    // The size is taken again because the file is opened anew and may differ from the one the
    // directory came from.
    if (!file.RegularFileSize(&fileSize)) return nullptr;
    // The bytes occupied in the archive: unpacked 500 with packed 200 checks 200 bytes, while
    // packed 0 checks all 500.
    const uint32_t stored = entry.packedSize != 0 ? entry.packedSize : entry.unpackedSize;
    if (!InsideFile(entry.offset, stored, fileSize)) return nullptr;
    if (entry.unpackedSize > static_cast<uint32_t>(INT_MAX)) return nullptr;
    // A stored entry needs no such cap, since its size has just been shown to fit in the file.
    if (entry.packedSize != 0 && entry.unpackedSize > kMaxUnpackedSize) return nullptr;

    unsigned char* data = AllocFileData(entry.unpackedSize, kSpareBytes);
    if (!data) return nullptr;
    bool ok;
    if (entry.packedSize == 0) {
        ok = CopyStored(file, entry, data);
    } else {
        // One zero byte after the packed data: a decoder looking one byte
        // past a truncated stream reads it instead of the heap.
        std::unique_ptr<unsigned char[]> packed(new (std::nothrow) unsigned char[entry.packedSize + 1u]);
        // The nothrow allocation gives null on failure, which makes ok false and leads to the
        // shared cleanup below.
        ok = packed && file.ReadAt(entry.offset, packed.get(), entry.packedSize);
        if (ok) {
            packed[entry.packedSize] = 0;
            // The spare bytes count as capacity: an entry claiming 100 bytes gets room for 1124,
            // so a stream producing 101 can decode fully and is then refused by the length test.
            ok = Unpack(method_, data, entry.unpackedSize + kSpareBytes, packed.get(), entry.packedSize,
                        entry.unpackedSize);
        }
    }
    if (!ok) {
        FreeFileDataBlock(data);
        return nullptr;
    }
    *size = static_cast<int>(entry.unpackedSize);
    return data;
}
