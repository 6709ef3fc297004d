// The name of each level of the sample campaign, as its pearl's tool tip on
// the map and the level bar show it ("LevelName_NN"); the map's balloons
// call a level's place by the same name.
#pragma once

#include <string>

namespace contentgen {

// Of level index 0-79.
std::string LevelName(int index);

}  // namespace contentgen
