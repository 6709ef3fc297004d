#include "aquarium/SceneSound.h"

#include "engine/platform/c_DRUX.h"

void PlaySceneSound(c_DRUX* platform, const char* fileName) {
    if (platform) platform->PlayOneShot(fileName, 1.0f);
}
