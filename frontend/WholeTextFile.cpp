/*
 * Owns the buffer from ReadWholeFile and zeroes the length on failure, so Text and Length agree.
 */
#include "frontend/WholeTextFile.h"

WholeTextFile::WholeTextFile(const char* fileName) {
    data_ = platform && fileName ? platform->ReadWholeFile(fileName, &length_) : nullptr;
    if (!data_) length_ = 0;
}

WholeTextFile::~WholeTextFile() {
    if (data_) platform->FreeFileData(data_);
}
