/*
 * Reads the profile's volume at each call; a null platform plays nothing.
 */
#include "aquarium/SceneSound.h"

#include "engine/platform/c_DRUX.h"
#include "game/ProfileBlock.h"

void PlaySceneSound(c_DRUX* platform, const char* fileName) {
    if (platform) platform->PlayOneShot(fileName, gProfile.soundVolume);
}
