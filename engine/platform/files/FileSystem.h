// A mounted search source: a folder of loose files or a packed archive.
#pragma once

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool IsOpen() const { return false; }
    // name is already lower-cased. Returns a buffer from AllocFileData with
    // exactly the file's bytes and sets *size, or null when this source
    // does not have the name (or cannot deliver it intact).
    virtual unsigned char* ReadWholeFile(const char* name, int* size) = 0;
};
