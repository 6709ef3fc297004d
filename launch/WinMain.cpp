#include "engine/platform/c_DRUX.h"

int WinMain() { return 0; }
