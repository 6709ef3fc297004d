// The sample game's content, one function per area of the game. Each area
// declares the names its code looks up and generates the files they name;
// a new area adds its function here and to BuildGameContent.
#pragma once

#include <string>

#include "tools/contentgen/GameFolder.h"

namespace contentgen {

// False (with a message) when something could not be made, e.g. a font.
bool AddStartupContent(GameFolder& game, std::string* error);
bool AddPlayerRecordsContent(GameFolder& game, std::string* error);
// Particle effects and systems, their pictures, the transitions' bubbling.
bool AddParticleContent(GameFolder& game, std::string* error);
// Fonts, menu windows, push buttons, speech balloons.
bool AddGuiContent(GameFolder& game, std::string* error);
// The aquarium scenes, their scenery, the crab and the heroine.
bool AddAquariumContent(GameFolder& game, std::string* error);
// The level's HUD, banners, result panel, help pages and their texts.
bool AddPresentationContent(GameFolder& game, std::string* error);
// The board's effect pictures, the hidden pearls and their sounds.
bool AddEffectContent(GameFolder& game, std::string* error);
// The story comics, the main menu's help pages and their captions.
bool AddComicContent(GameFolder& game, std::string* error);
// The level map's statistics panel, its badges and texts.
void AddStatisticsContent(GameFolder& game);
// The credits file "about.txt".
void AddCreditsContent(GameFolder& game);
// "buildings.hdq" and the build panel's pictures.
void AddBuildPanelContent(GameFolder& game);
// The picture puzzle, hidden-object and memory levels with their pictures,
// sounds and texts.
bool AddMiniGameContent(GameFolder& game, std::string* error);

// The fish models "fish1.kux" (a lone fish, orange with white bands) and
// "fish2.kux" (a slim blue schooling fish) with their skins "fish1.png" and
// "fish2.png": a scene names them as the FISH models "fish1" and "fish2".
void AddFishContent(GameFolder& game);
// The splash pictures, the loading screen, the main menu's oyster and its
// choices, the loading music and the menu's texts.
bool AddFrontEndContent(GameFolder& game, std::string* error);
// The level list, the level files and the match-3 board's pictures, sounds,
// music and texts.
bool AddLevelPlayContent(GameFolder& game, std::string* error);

// The level map's pictures, texts and music, and the level list.
bool AddMapContent(GameFolder& game, std::string* error);

// The enemy duel: "enemies.hdq", the duel level and the duel's pictures.
bool AddDuelContent(GameFolder& game, std::string* error);

// Everything, in the order the areas were built.
bool BuildGameContent(GameFolder& game, std::string* error);

}  // namespace contentgen
