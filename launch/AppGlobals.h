// Globals of the application, used everywhere.
#pragma once

// The game's own cursor may be drawn (true at program start); the logo and
// loading screens clear it, the end of loading and the main menu set it.
extern bool gShowCursor;
