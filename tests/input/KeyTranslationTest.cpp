/*
 * Checks the path from an SDL key to a typed character, and the conversion of text between code
 * page 1251, Unicode and UTF-8. A key first gets a virtual key code from its SDL key and its
 * position on the keyboard; that code, the key and the modifiers then give the character. The
 * functions take what they need as arguments, so each test is a table of cases, followed in two of
 * them by a sweep or a further check over the codes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/sys/Cp1251.h"
#include "engine/platform/sys/sdl/SdlKeyMap.h"

namespace {

// A Latin letter goes by the key, so it follows the user's layout. A Cyrillic letter, or a sign on
// the digit row, goes by position, so it gets the code of the US key in that place. Punctuation
// standing on a letter's position keeps its own code if it has one and otherwise gives 0, so that
// no letter is reported by two keys.
TEST(VirtualKeys, FromSdlKeysAndPositions) {
    const struct {
        SDL_Keycode key;
        SDL_Scancode scan;
        int vk;
    } cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 'A'},
        {SDLK_z, SDL_SCANCODE_Y, 'Z'},      // a German layout: the key names the letter
        {SDLK_q, SDL_SCANCODE_A, 'Q'},      // French layout: the key names the letter
        {0x0444, SDL_SCANCODE_A, 'A'},      // Cyrillic ef on the A key: by position
        {0x044F, SDL_SCANCODE_Z, 'Z'},
        {SDLK_m, SDL_SCANCODE_SEMICOLON, 'M'},
        {SDLK_COMMA, SDL_SCANCODE_M, 188},   // French comma where US has M: not a second M
        {SDLK_QUOTE, SDL_SCANCODE_Q, 222},   // Dvorak: quote, comma, period, semicolon
        {SDLK_COMMA, SDL_SCANCODE_W, 188},   // on US letter positions
        {SDLK_PERIOD, SDL_SCANCODE_E, 190},
        {SDLK_SEMICOLON, SDL_SCANCODE_Z, 186},
        {SDLK_EXCLAIM, SDL_SCANCODE_A, 0},    // other punctuation on a letter has no code
        {SDLK_0, SDL_SCANCODE_0, '0'},
        {SDLK_9, SDL_SCANCODE_9, '9'},
        {SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},  // French digit row: by position
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
        {SDLK_F1, SDL_SCANCODE_F1, 112},
        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},
        {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 17},
        {SDLK_LALT, SDL_SCANCODE_LALT, 18},
        {SDLK_RALT, SDL_SCANCODE_RALT, 18},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
        {0x0436, SDL_SCANCODE_SEMICOLON, 186},  // Cyrillic zhe where US has ';'
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sys::VirtualKeyFromSdl(c.key, c.scan), c.vk)
            << SDL_GetScancodeName(c.scan) << " key 0x" << std::hex << c.key;
    // Every code fits the 256-entry key tables.
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
        const auto scan = static_cast<SDL_Scancode>(s);
        const int vk = sys::VirtualKeyFromSdl(SDL_GetKeyFromScancode(scan), scan);
        // Stops at the first bad code. Codes are used to index tables of 256 entries, so one
        // outside this range would reach past them.
        ASSERT_GE(vk, 0);
        ASSERT_LT(vk, 256);
    }
}

TEST(KeyCharacters, ControlCharactersAndUsAscii) {
    using Mods = sys::KeyModifiers;
    // The fields run shift, ctrl, caps, num and then alt; those left out are false.
    const Mods none, shift{true, false, false, false}, ctrl{false, true, false, false},
        caps{false, false, true, false}, num{false, false, false, true}, shiftCaps{true, false, true, false},
        ctrlAlt{false, true, false, false, true};
    const struct {
        SDL_Keycode key;
        Mods mods;
        int character;
    } cases[] = {
        {SDLK_BACKSPACE, none, 8}, {SDLK_TAB, none, 9},       {SDLK_RETURN, none, 13},  {SDLK_KP_ENTER, none, 13},
        {SDLK_ESCAPE, none, 27},   {SDLK_a, ctrl, 1},         {SDLK_z, ctrl, 26},       {SDLK_RETURN, ctrl, 10},
        {SDLK_a, none, 'a'},       {SDLK_a, shift, 'A'},      {SDLK_a, caps, 'A'},      {SDLK_a, shiftCaps, 'a'},
        {SDLK_1, none, '1'},       {SDLK_1, shift, '!'},      {SDLK_1, caps, '1'},      {SDLK_SLASH, shift, '?'},
        {SDLK_QUOTE, shift, '"'},  {SDLK_SPACE, none, ' '},   {SDLK_KP_5, num, '5'},    {SDLK_KP_5, none, 0},
        {SDLK_KP_PLUS, none, '+'}, {SDLK_F1, none, 0},        {SDLK_LEFT, none, 0},     {SDLK_LSHIFT, shift, 0},
        // Ctrl types nothing with digits and punctuation, but Space stays
        // Space; with Alt as well (AltGr on some layouts) the key types.
        {SDLK_1, ctrl, 0},         {SDLK_COMMA, ctrl, 0},     {SDLK_KP_PLUS, ctrl, 0},  {SDLK_SPACE, ctrl, ' '},
        {SDLK_1, ctrlAlt, '1'},
    };
    // For letters Shift and Caps Lock cancel each other out, while Caps Lock leaves digits alone.
    // Ctrl turns A to Z into 1 to 26 and Return into 10. The number pad's 5 types only with Num
    // Lock on.
    for (const auto& c : cases) {
        const int vk = sys::VirtualKeyFromSdl(c.key, SDL_GetScancodeFromKey(c.key));
        int got = sys::ControlCharacterFromKey(c.key, vk, c.mods);
        // The order matters: control characters come first, and only a key without one goes on to
        // plain ASCII. The check in between stops Ctrl with a digit or a punctuation key from
        // typing that character, but lets it through when Alt is held too.
        if (!got && !sys::CtrlTypesNothing(c.key, c.mods)) got = sys::AsciiFromKey(c.key, c.mods);
        EXPECT_EQ(got, c.character) << SDL_GetKeyName(c.key) << " shift " << c.mods.shift << " ctrl "
                                    << c.mods.ctrl << " caps " << c.mods.caps;
    }
}

TEST(CodePage1251, ConvertsBothWays) {
    const struct {
        uint32_t unicode;
        int byte;
    } cases[] = {{'A', 'A'},      {0x0410, 0xC0}, {0x044F, 0xFF}, {0x0436, 0xE6}, {0x0401, 0xA8},
                 {0x0451, 0xB8},  {0x2116, 0xB9}, {0x20AC, 0x88}, {0x00A0, 0xA0}, {0x00E9, 0},
                 {0x1F600, 0},    {0, 0}};
    // A result of 0 means the code page has no such character, as for U+00E9, which Latin pages
    // have but this one lacks.
    for (const auto& c : cases) {
        EXPECT_EQ(sys::Cp1251FromUnicode(c.unicode), c.byte) << std::hex << c.unicode;
        // With 0 standing for no character, there is no byte to convert back.
        if (c.byte) {
            EXPECT_EQ(sys::UnicodeFromCp1251(static_cast<uint8_t>(c.byte)), c.unicode);
        }
    }
    // Every byte but the unused 0x98 comes back to itself.
    for (int b = 1; b < 256; ++b) {
        // The sweep also starts at 1, since 0 could not be told from a failed conversion.
        if (b == 0x98) continue;
        EXPECT_EQ(sys::Cp1251FromUnicode(sys::UnicodeFromCp1251(static_cast<uint8_t>(b))), b) << b;
    }
    // ASCII passes through unchanged, while each of the two Cyrillic bytes grows to two bytes of
    // UTF-8, so the result can be longer than the input.
    EXPECT_EQ(sys::Utf8FromCp1251("Tavril \xC6\xE0"), "Tavril \xD0\x96\xD0\xB0");
}

TEST(CodePage1251, DecodesUtf8OneCodePointAtATime) {
    const struct {
        const char* text;
        uint32_t cp;
        size_t length;
    } cases[] = {{"a", 'a', 1},
                 {"\xD0\xB6x", 0x0436, 2},
                 {"\xE2\x84\x96", 0x2116, 3},
                 {"\xF0\x9F\x98\x80", 0x1F600, 4},
                 {"\xD0", 0xFFFD, 1},  // cut short
                 {"\x80", 0xFFFD, 1},
                 {"", 0, 0}};
    // The length is the number of bytes used. For D0 B6 the low bits 0x10 and 0x36 join to 0x10 *
    // 64 + 0x36 = 0x0436, and the x behind them is left for the next call. Broken input gives
    // U+FFFD and a length of 1, so a caller stepping by the length still moves on; only the end of
    // the text gives 0.
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a length that was not written is noticed.
        size_t length = 99;
        EXPECT_EQ(sys::DecodeUtf8(c.text, &length), c.cp) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
    }
}

}  // namespace
