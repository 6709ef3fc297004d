// An open read-only file descriptor that closes itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(const std::string& path);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    bool IsOpen() const { return fd_ >= 0; }
    int Descriptor() const { return fd_; }
    // The length of a regular file; false for directories, devices and
    // pipes, whose length means nothing.
    bool RegularFileSize(uint64_t* size) const;
    // Reads exactly length bytes at offset; false on an error or a short read
    // (a file that shrank), so unset bytes never count as content.
    bool ReadAt(uint64_t offset, void* into, std::size_t length) const;

private:
    int fd_ = -1;
};
