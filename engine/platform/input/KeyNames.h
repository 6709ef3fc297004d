// Display names of the key codes (Windows virtual-key codes and the mouse
// buttons 1, 2, 4); "?" for every code without a name and outside 0..255.
#pragma once

const char* KeyName(int key);
