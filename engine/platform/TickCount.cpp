/*
 * Takes ticks from the platform instance while one exists, otherwise from SDL.
 */
#include "engine/platform/TickCount.h"

#include <SDL.h>

#include "engine/platform/DRUX_Impl.h"

uint32_t DruxTickCount() { return gDruxInstance ? gDruxInstance->Ticks() : SDL_GetTicks(); }
