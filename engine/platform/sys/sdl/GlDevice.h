// The OpenGL 3.3 core drawing device of the SDL backend.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/sys/System.h"

namespace sys {

// Sets the GL context attributes (3.3 core, 8-bit colour, a 16-bit depth
// buffer when asked); call before SDL_CreateWindow.
void PrepareGlAttributes(bool depthBuffer);
// Creates the context and the device for a window made with
// SDL_WINDOW_OPENGL; null when either fails. The context stays current.
std::unique_ptr<GpuDevice> CreateGlDevice(SDL_Window* window, bool depthBuffer);

}  // namespace sys
