/*
 * Maps SDL keys to Windows key codes and characters through ranges, switches and small tables,
 * keeping no state between calls. VirtualKeyFromSdl tries the layout's keycode first and the key's
 * position after it. Its result feeds ControlCharacterFromKey; where that gives 0 and
 * CtrlTypesNothing does not forbid a character, AsciiFromKey can supply a US one.
 */
#include "engine/platform/sys/sdl/SdlKeyMap.h"

namespace sys {

namespace {

// Maps by position. The ranges work because both numberings run on without gaps: F5 is 112 + 4 =
// 116. Zero stands apart, on the main row and the keypad, because SDL places it after 9 while the
// Windows codes place it before 1.
int VirtualKeyFromScancode(SDL_Scancode scan) {
    if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z) return 'A' + (scan - SDL_SCANCODE_A);
    if (scan >= SDL_SCANCODE_1 && scan <= SDL_SCANCODE_9) return '1' + (scan - SDL_SCANCODE_1);
    if (scan >= SDL_SCANCODE_F1 && scan <= SDL_SCANCODE_F12) return 112 + (scan - SDL_SCANCODE_F1);
    // A range of its own: the Windows codes continue from F12, but SDL's scancodes do not.
    if (scan >= SDL_SCANCODE_F13 && scan <= SDL_SCANCODE_F24) return 124 + (scan - SDL_SCANCODE_F13);
    if (scan >= SDL_SCANCODE_KP_1 && scan <= SDL_SCANCODE_KP_9) return 97 + (scan - SDL_SCANCODE_KP_1);
    switch (scan) {
        case SDL_SCANCODE_0: return '0';
        case SDL_SCANCODE_RETURN: return 13;
        case SDL_SCANCODE_KP_ENTER: return 13;
        case SDL_SCANCODE_ESCAPE: return 27;
        case SDL_SCANCODE_BACKSPACE: return 8;
        case SDL_SCANCODE_TAB: return 9;
        case SDL_SCANCODE_SPACE: return 32;
        // Left and right Shift share one code, as do the Ctrl and Alt pairs; the scancode that
        // TranslateKey stores still tells them apart.
        case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return 16;
        case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return 17;
        case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return 18;
        case SDL_SCANCODE_PAUSE: return 19;
        case SDL_SCANCODE_CAPSLOCK: return 20;
        case SDL_SCANCODE_PAGEUP: return 33;
        case SDL_SCANCODE_PAGEDOWN: return 34;
        case SDL_SCANCODE_END: return 35;
        case SDL_SCANCODE_HOME: return 36;
        case SDL_SCANCODE_LEFT: return 37;
        case SDL_SCANCODE_UP: return 38;
        case SDL_SCANCODE_RIGHT: return 39;
        case SDL_SCANCODE_DOWN: return 40;
        case SDL_SCANCODE_PRINTSCREEN: return 44;
        case SDL_SCANCODE_INSERT: return 45;
        case SDL_SCANCODE_DELETE: return 46;
        case SDL_SCANCODE_LGUI: return 91;
        case SDL_SCANCODE_RGUI: return 92;
        case SDL_SCANCODE_APPLICATION: return 93;
        case SDL_SCANCODE_KP_0: return 96;
        case SDL_SCANCODE_KP_MULTIPLY: return 106;
        case SDL_SCANCODE_KP_PLUS: return 107;
        case SDL_SCANCODE_KP_MINUS: return 109;
        case SDL_SCANCODE_KP_PERIOD: return 110;
        case SDL_SCANCODE_KP_DIVIDE: return 111;
        case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
        case SDL_SCANCODE_SCROLLLOCK: return 145;
        case SDL_SCANCODE_SEMICOLON: return 186;
        case SDL_SCANCODE_EQUALS: return 187;
        case SDL_SCANCODE_COMMA: return 188;
        case SDL_SCANCODE_MINUS: return 189;
        case SDL_SCANCODE_PERIOD: return 190;
        case SDL_SCANCODE_SLASH: return 191;
        case SDL_SCANCODE_GRAVE: return 192;
        case SDL_SCANCODE_LEFTBRACKET: return 219;
        case SDL_SCANCODE_BACKSLASH: return 220;
        // This key of ISO keyboards stands in for the US backslash key and shares its code.
        case SDL_SCANCODE_NONUSHASH: return 220;
        case SDL_SCANCODE_RIGHTBRACKET: return 221;
        case SDL_SCANCODE_APOSTROPHE: return 222;
        case SDL_SCANCODE_NONUSBACKSLASH: return 226;
        default: return 0;
    }
}

// Pairs the two strings by index: '1' is at index 1 of from, and to has '!' there. Both must keep
// the same length and order. A character not in from, such as a space, comes back unchanged.
char ShiftedUs(char c) {
    static const char from[] = "`1234567890-=[]\\;',./";
    static const char to[] = "~!@#$%^&*()_+{}|:\"<>?";
    for (int i = 0; from[i]; ++i)
        if (from[i] == c) return to[i];
    return c;
}

// The punctuation code of a character, as the US keyboard gives it to the
// key that types that character; 0 for the others.
int PunctuationVirtualKey(SDL_Keycode key) {
    // Both columns are matched because a layout may type the shifted character without Shift: ':'
    // gives 186 just as ';' does.
    static const struct {
        char plain, shifted;
        int vk;
    } keys[] = {{';', ':', 186}, {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189},
                {'.', '>', 190}, {'/', '?', 191}, {'`', '~', 192}, {'[', '{', 219},
                {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222}};
    for (const auto& k : keys)
        if (key == k.plain || key == k.shifted) return k.vk;
    return 0;
}

}  // namespace

int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scan) {
    // The layout wins over the position: on a French keyboard the key at the US Q types a, and
    // gives 'A'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // A Latin layout that puts punctuation where US has a letter (the comma
    // of a French keyboard, the quote and comma of Dvorak) does not make
    // that key a second copy of the letter: it goes by its character. Only
    // a non-Latin layout (Cyrillic) takes its letters by position.
    if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z && key > 0 && key < 0x80)
        return PunctuationVirtualKey(key);
    // Left for this table are keys outside the letter block and letter keys with a non-ASCII
    // keycode. The Russian key at the US F has keycode 0x430 and gives 'F'.
    return VirtualKeyFromScancode(scan);
}

int ControlCharacterFromKey(SDL_Keycode key, int vk, const KeyModifiers& mods) {
    if (mods.ctrl) {
        // Goes by the key code, not the keycode, so Ctrl with a letter also works on a Cyrillic
        // layout: Ctrl+C is 67 - 65 + 1 = 3.
        if (vk >= 'A' && vk <= 'Z') return vk - 'A' + 1;
        switch (key) {
            case SDLK_LEFTBRACKET: return 27;
            case SDLK_BACKSLASH: return 28;
            case SDLK_RIGHTBRACKET: return 29;
            case SDLK_BACKSPACE: return 127;
            case SDLK_RETURN: case SDLK_KP_ENTER: return 10;
            default: break;
        }
    }
    // Also reached with Ctrl held when nothing above matched, so Ctrl+Tab still gives 9.
    switch (key) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
        case SDLK_ESCAPE: return 27;
        default: return 0;
    }
}

// Ctrl with Alt is let through because AltGr can arrive as that pair and does type characters.
bool CtrlTypesNothing(SDL_Keycode key, const KeyModifiers& mods) {
    return mods.ctrl && !mods.alt && key != SDLK_SPACE;
}

int AsciiFromKey(SDL_Keycode key, const KeyModifiers& mods) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // Shift and Caps Lock cancel out: exactly one of them gives upper case.
        const bool upper = mods.shift != mods.caps;
        return static_cast<int>(upper ? 'A' + (key - SDLK_a) : key);
    }
    // ASCII 32 to 96, where Caps Lock has no effect: '2' gives '@' with Shift only.
    if (key >= SDLK_SPACE && key <= SDLK_BACKQUOTE) {
        const char c = static_cast<char>(key);
        return mods.shift ? ShiftedUs(c) : c;
    }
    // Without Num Lock the keypad digits and the period move the cursor or edit, so they give 0;
    // the four operators below ignore Num Lock.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return mods.num ? '1' + (key - SDLK_KP_1) : 0;
    switch (key) {
        case SDLK_KP_0: return mods.num ? '0' : 0;
        case SDLK_KP_PERIOD: return mods.num ? '.' : 0;
        case SDLK_KP_DIVIDE: return '/';
        case SDLK_KP_MULTIPLY: return '*';
        case SDLK_KP_MINUS: return '-';
        case SDLK_KP_PLUS: return '+';
        default: return 0;
    }
}

}  // namespace sys
