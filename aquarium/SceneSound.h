// Effect sounds of the scene objects: one-shot streams at the player's
// sound volume.
#pragma once

class c_DRUX;

void PlaySceneSound(c_DRUX* platform, const char* fileName);
