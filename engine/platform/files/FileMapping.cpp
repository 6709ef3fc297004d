/*
 * Maps whole pages around the requested range. base_ stays null on any failure, and both the
 * destructor and Data() test for that.
 */
#include "engine/platform/files/FileMapping.h"

#include <sys/mman.h>
#include <unistd.h>

FileMapping::FileMapping(const FileHandle& file, uint64_t offset, std::size_t length) {
    if (!file.IsOpen() || length == 0) return;
    const uint64_t page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    // mmap takes only page-aligned offsets: with 4096-byte pages, offset 5000 gives start 4096 and
    // lead_ 904.
    const uint64_t start = offset - offset % page;
    lead_ = static_cast<std::size_t>(offset - start);
    mappedLength_ = lead_ + length;
    void* base = ::mmap(nullptr, mappedLength_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.Descriptor(),
                        static_cast<off_t>(start));
    if (base != MAP_FAILED) base_ = static_cast<unsigned char*>(base);
}

FileMapping::~FileMapping() {
    if (base_) ::munmap(base_, mappedLength_);
}
