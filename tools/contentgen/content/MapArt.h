// The level map's pictures, declared in its script.
#pragma once

#include <string>

#include "tools/contentgen/GameFolder.h"

namespace contentgen {

// The textures "pearls" and "pearls_sel"; the bar "guiMap", its own
// buttons "guiButton<Play, NewGame, Achieve><N, Hi>" and its title
// "guiMapText" (the menu, options and help buttons, "guiButtonEmpty",
// "ToolTip" and "RayGlow" are the level bar's); the octopus ZOT "osmi".
// False (with a message) when a font cannot be rasterised.
bool AddMapPictures(GameFolder& game, ResourceScript& script, std::string* error);

}  // namespace contentgen
