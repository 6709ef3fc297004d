// The memory level file: TIME, MUSIC, AQUARIUM and one OYSTER entry per
// shell.
#pragma once

#include <string>
#include <vector>

class c_DRUX;

struct OysterEntry {
    int kind = 0;  // the hidden item, 1-8
    float x = 0.0f, height = 0.0f, depth = 0.0f;
    std::string animation;  // empty: the kind's own animation
};

// Appends the file's shells in file order and sets the common keys in the
// profile. A shell with an empty name and a kind outside 1-8 has no item
// to show and is left out. False (nothing changed) when the file cannot
// be read.
bool ReadMemoryLevelFile(c_DRUX* platform, const char* fileName, std::vector<OysterEntry>* oysters);
