// The level map's pictures, declared in its script.
#pragma once

#include <string>

#include "tools/contentgen/GameFolder.h"

namespace contentgen {

// The textures "pearls" and "pearls_sel"; the bar "guiMap", its buttons
// "guiButton<Name>N" / "guiButton<Name>Hi", "guiButtonEmpty", "ToolTip",
// "RayGlow", "guiMapText"; the octopus ZOT "osmi". False (with a message)
// when a font cannot be rasterised.
bool AddMapPictures(GameFolder& game, ResourceScript& script, std::string* error);

}  // namespace contentgen
