// Translation of SDL keys into Windows virtual-key codes and into the
// characters the Windows key-to-character translation gives them.
#pragma once

#include <SDL.h>

namespace sys {

// The virtual-key code (1..255) of a key, 0 for keys that have none.
// Letters and digits go by the layout's keycode when it is Latin, else by
// the key's position (so a Cyrillic layout still gives A..Z); the
// punctuation keys go by their position on a US keyboard.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scan);

struct KeyModifiers {
    bool shift = false, ctrl = false, caps = false, num = false, alt = false;
};

// The control characters (8 Backspace, 9 Tab, 13 Enter, 27 Escape, Ctrl
// with a letter 1..26 and the few other Ctrl combinations), 0 when the key
// makes none.
int ControlCharacterFromKey(SDL_Keycode key, int vk, const KeyModifiers& mods);
// Ctrl (without Alt) turns a key's printable character into nothing, as the
// Windows translation does for digits and punctuation; only Space keeps its
// own. Ctrl's control characters come from ControlCharacterFromKey.
bool CtrlTypesNothing(SDL_Keycode key, const KeyModifiers& mods);
// The printable ASCII character of a key on a US layout with Shift and Caps
// Lock applied; 0 when it makes none.
int AsciiFromKey(SDL_Keycode key, const KeyModifiers& mods);

}  // namespace sys
