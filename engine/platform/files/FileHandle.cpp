/*
 * Wraps one POSIX descriptor, with -1 for none, which moves hand over and the last holder closes.
 */
#include "engine/platform/files/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

// A failed open leaves fd_ negative and errno as open set it; Folder::ReadWholeFile tests that
// errno to choose its fallback.
FileHandle::FileHandle(const std::string& path) {
    do {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
}

FileHandle::FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileHandle::RegularFileSize(uint64_t* size) const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return false;
    *size = static_cast<uint64_t>(st.st_size);
    return true;
}

bool FileHandle::ReadAt(uint64_t offset, void* into, std::size_t length) const {
    auto* out = static_cast<unsigned char*>(into);
    // pread may deliver less than asked: if 60 of 100 bytes arrive, the next turn asks for 40 at
    // offset + 60. A return of 0 is the end of the file and fails.
    while (length > 0) {
        const ssize_t got = ::pread(fd_, out, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        out += got;
        offset += static_cast<uint64_t>(got);
        length -= static_cast<std::size_t>(got);
    }
    return true;
}
