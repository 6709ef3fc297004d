// A read stream over one whole file held in memory, read through the search
// sources (folders and packed archives). Binary readers take their fields
// from it one by one; a read past the end copies what is left and leaves the
// rest of the destination as it was, so a truncated file gives its fields'
// previous values rather than garbage.
#pragma once

#include <cstdint>

#include "engine/core/druxBasic.h"

class druxFileReader : public druxBasic {
public:
    druxFileReader() = default;
    druxFileReader(const druxFileReader&) = delete;
    druxFileReader& operator=(const druxFileReader&) = delete;
    // Frees the data still held.
    ~druxFileReader() override;

    // Frees any data held, reads the whole file and starts at its first
    // byte. True when data came back.
    bool Open(const char* name);
    // Frees the data (c_DRUX::FreeFileData); reads then copy nothing.
    void Close();

    // Copies at most n bytes, fewer where the file ends, and gives their
    // number. The position moves on by n whatever was copied, so every
    // later field of a short file reads nothing.
    uint32_t Read(void* destination, uint32_t n);
    // Moves on by n bytes without copying.
    void Skip(uint32_t n);
    // Reads a little-endian field in place (the machine is little-endian).
    template <typename T>
    uint32_t ReadValue(T& value) {
        return Read(&value, sizeof value);
    }

    bool HasData() const { return data_ != nullptr; }
    uint32_t Size() const { return size_; }
    uint32_t Position() const { return position_; }

private:
    unsigned char* data_ = nullptr;
    uint32_t size_ = 0;
    uint32_t position_ = 0;
};
