/*
 * Copies four settings from gProfile to the platform, so the new player's profile must be loaded
 * before the call.
 */
#include "frontend/PlayerOptions.h"

#include "engine/platform/c_DRUX.h"
#include "game/ProfileBlock.h"

void ApplyPlayerOptions(c_DRUX& platform) {
    platform.ChangeState(DRUX_STATE_FULLSCREEN, gProfile.fullScreen);
    platform.ChangeState(DRUX_STATE_HIDECURSOR, gProfile.customCursor);
    platform.SetMusicMasterVolume(gProfile.musicVolume);
    platform.SetSoundMasterVolume(gProfile.soundVolume);
}
