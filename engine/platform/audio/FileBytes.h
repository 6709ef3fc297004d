// The bytes of one file, owned: either handed over by the search sources
// (and given back to them through FreeFileData) or a private copy.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

class c_DRUX;

class FileBytes {
public:
    FileBytes() = default;
    // Reads name through the platform's search sources; empty when missing.
    static FileBytes Read(c_DRUX& files, const char* name);
    static FileBytes Copy(std::span<const unsigned char> bytes);

    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes() { Reset(); }

    void Reset();
    std::span<const unsigned char> Bytes() const { return {data_, size_}; }
    bool Empty() const { return data_ == nullptr; }

private:
    unsigned char* data_ = nullptr;
    size_t size_ = 0;
    c_DRUX* owner_ = nullptr;  // null: data_ is our own new[] copy
};
