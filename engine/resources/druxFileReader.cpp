/*
 * Loads a whole file into a buffer it owns and hands it out from a moving position. Open, Close
 * and the destructor all release through the platform.
 */
#include "engine/resources/druxFileReader.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "binary files are read in place");

druxFileReader::~druxFileReader() { Close(); }

bool druxFileReader::Open(const char* name) {
    Close();
    // The previous file is already gone by now, even if this open fails.
    if (!platform || !name) return false;
    int size = 0;
    data_ = platform->ReadWholeFile(name, &size);
    size_ = data_ && size > 0 ? static_cast<uint32_t>(size) : 0;
    position_ = 0;
    return data_ != nullptr;
}

void druxFileReader::Close() {
    if (data_ && platform) platform->FreeFileData(data_);
    data_ = nullptr;
    size_ = 0;
    position_ = 0;
}

uint32_t druxFileReader::Read(void* destination, uint32_t n) {
    // The position may lie past the end, where the subtraction would wrap. At 8 of 10 bytes, a
    // read of 4 copies 2 and moves on to 12.
    const uint32_t left = position_ < size_ ? size_ - position_ : 0;
    const uint32_t copied = n < left ? n : left;
    if (data_ && copied > 0) std::memcpy(destination, data_ + position_, copied);
    Skip(n);
    return data_ ? copied : 0;
}

void druxFileReader::Skip(uint32_t n) {
    // Saturating: a huge skip must not wrap round to the start of the file.
    position_ = n > UINT32_MAX - position_ ? UINT32_MAX : position_ + n;
}
