// Caller-owned vertex and index buffers (c_DRUX::AllocVertexBuffer and
// friends). Both forms share one body: memory the caller writes while the
// buffer is locked, copied to the device when it is unlocked.
//
// A caller's handle is the buffer's number, not its body's address: numbers
// are never given twice, so a handle kept past its release never reaches a
// later buffer that the allocator happened to put where the released one was.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/sys/System.h"

struct DeviceBufferObject {
    bool index = false;
    unsigned vertexFormat = 0;  // vertex buffers only
    int count = 0;              // vertices or indices
    int stride = 0;             // bytes per vertex or index
    bool locked = false;
    std::vector<uint8_t> memory;
    std::unique_ptr<GpuBuffer> gpu;
};

// Handle types only: never defined, a handle is a number in disguise.
struct VertexBufferObject;
struct IndexBufferObject;

using BufferNumber = std::uintptr_t;  // 0 is no buffer

inline BufferNumber NumberOfBuffer(const void* handle) { return reinterpret_cast<BufferNumber>(handle); }
template <class Handle>
Handle* BufferHandle(BufferNumber number) {
    return reinterpret_cast<Handle*>(number);
}
