// Placeholder: the SDL2 + OpenGL backend for players.
#include "engine/platform/sys/sdl/SdlBackend.h"

namespace sys {

std::unique_ptr<Backend> CreateSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace sys
