// The sample campaign on the level map: all 80 levels in play order, each a
// level file of one of the game kinds, and where its pearl lies.
#pragma once

#include <string>
#include <vector>

#include "tools/contentgen/GameFolder.h"

namespace contentgen {

// What a level is, for the map's texts as well as its list entry.
enum class MapLevelKind { Match3, Duel, HiddenObject, Memory, Puzzle };

struct MapLevel {
    std::string id;    // "01" .. "80"
    MapLevelKind kind;
    const char* kindWord;  // the list's GAME word
    std::string file;  // the level file's base name
    float pearlX, pearlZ;  // x and depth in the map scene
};

// The map scene's scale (the number after its name in "aquariums.ovx"),
// by which the pearls are laid out on its sand.
inline constexpr float kMapSceneScale = 1250.0f;
// Where the sea floor of the map's background begins.
inline constexpr float kMapFloorY = 355.0f;

std::vector<MapLevel> MapLevels();

// "level_list.txt".
std::string LevelListText(const std::vector<MapLevel>& levels);

// The map's language texts: the hints of its bar's own buttons and every
// line of its dialogue.
void AddMapTexts(ResourceScript& texts, const std::vector<MapLevel>& levels);

}  // namespace contentgen
