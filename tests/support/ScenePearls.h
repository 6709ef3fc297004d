// The map's pearls as the tests find them in the running scene.
#pragma once

class PearlObj;

namespace test {

// The pearl of the level with this index in the current scene, or null
// while no scene is up or the map has not put that pearl down yet.
const PearlObj* PearlOfLevel(int levelIndex);

}  // namespace test
