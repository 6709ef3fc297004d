// Placeholder: the OpenGL 3.3 core drawing device of the SDL backend.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/sys/System.h"

namespace sys {

// Sets the GL context attributes; call before SDL_CreateWindow.
inline void PrepareGlAttributes(bool /*depthBuffer*/) {}
// Creates the context and the device for a window made with SDL_WINDOW_OPENGL.
inline std::unique_ptr<GpuDevice> CreateGlDevice(SDL_Window* /*window*/, bool /*depthBuffer*/) {
    return std::make_unique<GpuDevice>();
}

}  // namespace sys
