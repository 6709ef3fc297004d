// Placeholder: the headless drawing device that records GPU work.
#pragma once

#include <memory>

#include "engine/platform/sys/System.h"

namespace sys {

inline std::unique_ptr<GpuDevice> CreateRecordingDevice() { return std::make_unique<GpuDevice>(); }

}  // namespace sys
