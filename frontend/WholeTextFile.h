// A text file read whole through the search sources, for a tokenizer to
// split in place; the data goes back to the platform with this object.
#pragma once

#include "engine/core/druxBasic.h"

class WholeTextFile : public druxBasic {
public:
    explicit WholeTextFile(const char* fileName);
    WholeTextFile(const WholeTextFile&) = delete;
    WholeTextFile& operator=(const WholeTextFile&) = delete;
    ~WholeTextFile() override;

    // Null and 0 for a missing file.
    char* Text() const { return reinterpret_cast<char*>(data_); }
    int Length() const { return length_; }

private:
    unsigned char* data_ = nullptr;
    int length_ = 0;
};
