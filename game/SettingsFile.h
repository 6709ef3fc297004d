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

// The life alone, as the map's progress reset reads it: 20 without the
// file; a first line that does not match leaves the life as it was, and the
// mana is never touched.
void ReadSettingsLife(const char* path, ProfileBlock& profile);
