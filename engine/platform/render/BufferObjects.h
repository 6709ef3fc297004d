// Caller-owned vertex and index buffers (c_DRUX::AllocVertexBuffer and
// friends). Both forms share one body: memory the caller writes while the
// buffer is locked, copied to the device when it is unlocked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/sys/System.h"

struct DeviceBufferObject {
    virtual ~DeviceBufferObject() = default;
    bool index = false;
    unsigned vertexFormat = 0;  // vertex buffers only
    int count = 0;              // vertices or indices
    int stride = 0;             // bytes per vertex or index
    bool locked = false;
    std::vector<uint8_t> memory;
    std::unique_ptr<GpuBuffer> gpu;
};

struct VertexBufferObject : DeviceBufferObject {};
struct IndexBufferObject : DeviceBufferObject {};
