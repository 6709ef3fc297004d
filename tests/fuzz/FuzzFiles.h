// Fuzz inputs reach the readers the way content does: as a file in a
// mounted folder, read whole through the search sources.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/c_DRUX.h"

namespace fuzz {

class ScratchSource {
public:
    // The engine instance with one scratch folder mounted, made once per run.
    static ScratchSource& Get() {
        static ScratchSource source;
        return source;
    }

    // Writes the input as the named file of the folder, replacing it.
    bool Write(const char* name, const uint8_t* data, size_t size) const {
        const std::string path = folder_ + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
        return std::fclose(f) == 0 && ok;
    }

    ~ScratchSource() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

private:
    // In memory where the system has a memory file system: rewriting files
    // on a disk costs milliseconds a run where blocks are discarded.
    ScratchSource() : drux_(AcquireDrux(1)) {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            std::string pattern = std::string(base) + "/tavril-fuzz-XXXXXX";
            if (const char* dir = ::mkdtemp(pattern.data())) {
                folder_ = dir;
                drux_->MountSource(dir, false);
                return;
            }
        }
    }

    c_DRUX* drux_;
    std::string folder_;
};

}  // namespace fuzz
