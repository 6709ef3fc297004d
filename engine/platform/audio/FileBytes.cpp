/*
 * Holds the bytes of one file and frees them the way they were obtained: with FreeFileData on the
 * object that read them, or with delete[] for a copy. The owner pointer decides which, so it moves
 * and resets together with the data, and that object has to outlive the bytes it handed out.
 */
#include "engine/platform/audio/FileBytes.h"

#include <algorithm>
#include <utility>

#include "engine/platform/c_DRUX.h"

FileBytes FileBytes::Read(c_DRUX& files, const char* name) {
    FileBytes bytes;
    if (!name) return bytes;
    int size = 0;
    unsigned char* data = files.ReadWholeFile(name, &size);
    if (!data) return bytes;
    bytes.data_ = data;
    // A negative size counts as 0; the cast alone would turn it into a huge length.
    bytes.size_ = size > 0 ? static_cast<size_t>(size) : 0;
    bytes.owner_ = &files;
    return bytes;
}

FileBytes FileBytes::Copy(std::span<const unsigned char> source) {
    FileBytes bytes;
    bytes.data_ = new unsigned char[source.size() + 1];  // never a null pointer, even when empty
    std::copy(source.begin(), source.end(), bytes.data_);
    bytes.size_ = source.size();
    return bytes;
}

FileBytes::FileBytes(FileBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      owner_(std::exchange(other.owner_, nullptr)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        Reset();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        owner_ = std::exchange(other.owner_, nullptr);
    }
    return *this;
}

void FileBytes::Reset() {
    if (data_) {
        if (owner_) owner_->FreeFileData(data_);
        else delete[] data_;
    }
    data_ = nullptr;
    size_ = 0;
    owner_ = nullptr;
}
