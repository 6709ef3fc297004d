// "settings.txt": the starting life and mana of a new player, a text file the
// game only reads, of the form
//   playerLife=20;
//   playerMana=0;
#pragma once

struct ProfileBlock;

// Reads the file at path into profile.playerLife and playerMana by the C
// library's scanf rules: the white space after the first value's ';' takes
// any run of spaces and line breaks, none included, and a value that does
// not match is 0. Without the file the life is 20 and the mana 0.
void ReadSettingsFile(const char* path, ProfileBlock& profile);
