// Whole archive files in: the directory is read, then every entry's data is
// read and unpacked, and a few names are looked up.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/files/FileData.h"
#include "engine/platform/files/GrfFileSystem.h"

namespace {

// The archive reader opens files by path: an in-memory file spares the disk.
class MemoryFile {
public:
    MemoryFile() : fd_(memfd_create("archive", MFD_CLOEXEC)) {}
    ~MemoryFile() {
        if (fd_ >= 0) close(fd_);
    }
    bool Fill(const uint8_t* data, size_t size) {
        if (fd_ < 0 || ftruncate(fd_, 0) != 0) return false;
        size_t done = 0;
        while (done < size) {
            const ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

void Consume(unsigned char* data, int size) {
    if (!data) return;
    if (size < 0) __builtin_trap();
    // Touch the first and last byte so a short buffer shows.
    volatile unsigned char sink = 0;
    if (size > 0) sink = static_cast<unsigned char>(data[0] ^ data[size - 1]);
    (void)sink;
    FreeFileDataBlock(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MemoryFile file;
    if (!file.Fill(data, size)) return 0;
    GrfFileSystem archive(file.Path());
    int index = 0;
    for (const GrfEntry& entry : archive.Entries()) {
        if (++index > 64) break;
        int length = -1;
        Consume(archive.ReadEntry(entry, &length), length);
    }
    for (const char* name : {"a.txt", "dir\\b.bin", "empty", "c.txt", "missing"}) {
        int length = -1;
        Consume(archive.ReadWholeFile(name, &length), length);
    }
    return 0;
}
