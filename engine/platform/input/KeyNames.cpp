/*
 * Looks up key codes in a 256-entry table of names. The table is filled on the first KeyName call
 * and only read afterwards. The names are string literals, so a returned pointer stays valid for
 * the whole run and must not be freed.
 */
#include "engine/platform/input/KeyNames.h"

#include <array>

namespace {

struct KeyNameTable {
    std::array<const char*, 256> names;

    KeyNameTable() {
        // Every entry gets the placeholder first, so a code that no later step names still yields
        // a printable string and not an uninitialised pointer.
        names.fill("?");
        static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                              "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                              "S", "T", "U", "V", "W", "X", "Y", "Z"};
        static const char* const numpad[] = {"NumPad 0", "NumPad 1", "NumPad 2", "NumPad 3", "NumPad 4",
                                             "NumPad 5", "NumPad 6", "NumPad 7", "NumPad 8", "NumPad 9"};
        static const char* const functionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                   "F7", "F8", "F9", "F10", "F11", "F12"};
        // Four runs of consecutive codes are filled by offset: code 53 is 48 + 5 and gets "5", and
        // code 90 is 65 + 25 and gets "Z".
        for (int i = 0; i < 10; ++i) names[48 + i] = digits[i];
        for (int i = 0; i < 26; ++i) names[65 + i] = letters[i];
        for (int i = 0; i < 10; ++i) names[96 + i] = numpad[i];
        // The last entry written is 112 + 11 = 123, "F12".
        for (int i = 0; i < 12; ++i) names[112 + i] = functionKeys[i];
        static const struct {
            int code;
            const char* name;
        } named[] = {
            {1, "Left Mouse Button"}, {2, "Right Mouse Button"}, {4, "Middle Mouse Button"},
            {8, "Backspace"},         {9, "Tab"},                {13, "Enter"},
            {16, "Shift"},            {17, "Ctrl"},              {18, "Alt"},
            {19, "Pause"},            {20, "Caps Lock"},         {27, "Escape"},
            {32, "Space"},            {33, "Page Up"},           {34, "Page Down"},
            {35, "End"},              {36, "Home"},              {37, "Left Arrow"},
            {38, "Up Arrow"},         {39, "Right Arrow"},       {40, "Down Arrow"},
            {45, "Insert"},           {46, "Delete"},            {91, "Left Win"},
            {92, "Right Win"},        {93, "Application"},       {106, "Multiply"},
            {107, "Add"},             {109, "Subtract"},         {110, "Decimal"},
            {111, "Divide"},          {144, "Num Lock"},         {145, "Scroll Lock"},
            {186, "Semicolon"},       {187, "Equals"},           {188, "Comma"},
            {189, "Minus"},           {190, "Period"},           {191, "Slash"},
            {192, "Grave"},           {219, "Left bracket"},     {220, "Backslash"},
            {221, "Right bracket"},   {222, "Apostrophe"},
        };
        // None of these codes falls inside the four runs above, so nothing is overwritten. A code
        // added to the list must stay below 256, since the index is not checked here.
        for (const auto& n : named) names[n.code] = n.name;
    }
};

}  // namespace

const char* KeyName(int key) {
    // A function-local static is constructed once, even when several threads make the first call
    // together.
    static const KeyNameTable table;
    return key >= 0 && key < 256 ? table.names[key] : "?";
}
