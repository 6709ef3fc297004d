// The window's built-in icon: drawn in code, so no file has to ship with it.
#pragma once

#include <SDL.h>

namespace sys {

// A 32 x 32 picture; the caller frees the surface. Null when SDL fails.
SDL_Surface* CreateWindowIcon();

}  // namespace sys
