/*
 * Holds the single definition behind the header's extern cursor flag.
 */
#include "launch/AppGlobals.h"

bool gShowCursor = true;
