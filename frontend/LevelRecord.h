// One entry of the level list: which game a level is, the base name of its
// level file and where its pearl lies on the map. The entry's place in the
// list is the level index (0-79) used everywhere else.
#pragma once

#include <cstdint>

struct LevelRecord {
    char id[32] = {};    // at most 31 characters
    int32_t gameKind = 0;  // GAME_KIND_*; 0 for a word that names no kind
    char file[64] = {};  // the level screen reads "<file>.lvl"
    float other[4] = {};  // read and kept; nothing uses them
    float pearlX = 0.0f, pearlZ = 0.0f;  // x and depth in the map scene; its height is 0
};
