// Whether a window manager looks after the window. Without one (a bare X
// server, as in CI) nobody answers a full-screen request, so the backend
// places and sizes the window itself.
#pragma once

#include <SDL.h>

namespace sys {

// True when the window is on an X11 display that runs no window manager.
bool RunsWithoutWindowManager(SDL_Window* window);

}  // namespace sys
