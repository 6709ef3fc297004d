// The hidden-object level file: TIME, MUSIC, AQUARIUM and one STATIC entry
// per hidden object.
#pragma once

#include <string>
#include <vector>

class c_DRUX;

struct HogStaticEntry {
    std::string sprite;  // SPRITE name of the object's picture
    float x = 0.0f, y = 0.0f, depth = 0.0f, scale = 0.0f;
    std::string name;  // objects of one name form one list entry with a count
};

// Appends the file's STATIC entries in file order and sets the common keys
// in the profile; false (nothing changed) when the file cannot be read.
bool ReadHogLevelFile(c_DRUX* platform, const char* fileName, std::vector<HogStaticEntry>* statics);
