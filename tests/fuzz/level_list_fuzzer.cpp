// Any bytes as "level_list.txt": every record read keeps its id and file
// name terminated within their fields, whatever the blocks hold.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "frontend/LevelList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    // A block of exactly the file's size, as the file reader hands it out,
    // so any read past its end shows.
    std::unique_ptr<char[]> buffer(new char[size]);
    if (size > 0) std::memcpy(buffer.get(), data, size);
    for (const LevelRecord& r : ParseLevelList(buffer.get(), static_cast<int>(size))) {
        if (!std::memchr(r.id, 0, sizeof r.id) || !std::memchr(r.file, 0, sizeof r.file)) __builtin_trap();
        if (r.gameKind < 0 || r.gameKind > 5) __builtin_trap();
    }
    return 0;
}
