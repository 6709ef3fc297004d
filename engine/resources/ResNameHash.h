// The hash that finds resource entries by name. Bytes count as signed 8-bit
// values (as the scripts' original tools hashed them), so names with code
// page 1251 letters hash the same on every platform whatever char is here.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int32_t ResNameHash(std::string_view name) {
    uint32_t h = 0;
    for (const char c : name) h = h * 65599u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)));
    return static_cast<int32_t>(h);
}
