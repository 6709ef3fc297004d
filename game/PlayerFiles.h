// Reading and writing the player records: gSave as "user.cfg" and gProfile
// as "User_<slot>.dat" in the game's folder of the user's application-data
// folder, plus the values of a new player.
//
// None returns a status: a failure leaves the record in memory as it is and
// writes one line to standard error. Beyond that the files are kept safe:
// - a save never leaves a short or mixed file: it writes a temporary file
//   of its own ("<name>.<process id>.<count>.tmp"), flushes it to the disk
//   and renames it over the old file, so two games saving at once each put
//   whole records in place and the last one stays;
// - a file that is there but too short or of another format is renamed
//   aside ("<name>.bad", ".bad1", ...) and read as if it were missing;
// - a file that is there but cannot be read is left alone: its slot reads as
//   unused and is not saved over for the rest of the run, and its stand-in
//   player enters no shared record (for "user.cfg", nothing is saved in
//   this run);
// - after a load, every index and state field is brought into its range and
//   every text is terminated, so no caller can index out of an array.
#pragma once

#include <string>

// gProfile becomes a new, unused player: named by the language text
// "Emptily", the defaults of a new player, and life and mana from
// "settings.txt" in the current folder.
void ProfileDefaults();

// The game's folder, "Tavril2" in the user's application-data folder
// ($XDG_DATA_HOME, else ~/.local/share), ending in '/'; made when missing.
// Empty when it can be neither found nor made: then nothing is read or
// written.
std::string AppDataFolder();

// Whether the slot's file was there but could not be read in this run. Its
// player is a stand-in with the "Emptily" defaults, whose records never
// reach a file: not its own, nor the shared records in "user.cfg".
bool SlotLeftAlone(int slot);

// Writes gProfile as the slot's "User_<slot>.dat"; nothing for a negative
// slot.
void WriteProfile(int slot);

// Slot -1: gProfile becomes a new player with an empty name (the first-run
// name entry fills it in). Any other slot: its file is read into gProfile;
// without the file, gProfile gets the "Emptily" defaults.
void LoadProfile(int slot);

// Writes "user.cfg", then the current player's profile; nothing at all while
// gSave.currentSlot is below 0 (no player yet).
void SaveAll();

// Removes the temporary files that saves killed midway left in the game's
// folder: only those of "user.cfg" and the ten profiles, and only when the
// game that wrote them has ended. Start-up calls it before LoadSave.
void RemoveUnfinishedSaves();

// Reads "user.cfg" into gSave and then the current player's profile. Without
// the file (or with currentSlot -1 in it) the record tables are filled from
// the language texts and gProfile is a new player with an empty name.
void LoadSave();
