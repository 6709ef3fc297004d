// Placeholder bodies: every operation answers "nothing there".
#include "engine/platform/DRUX_Impl.h"

int DRUX_Impl::LoadSound([[maybe_unused]] const char* name) { return 0; }
void DRUX_Impl::UnloadSound([[maybe_unused]] int handle) { }
void DRUX_Impl::UnloadAllSounds() { }
void DRUX_Impl::StartSound([[maybe_unused]] int handle, [[maybe_unused]] bool loop) { }
void DRUX_Impl::StartSoundCopy([[maybe_unused]] int handle) { }
void DRUX_Impl::StopSound([[maybe_unused]] int handle) { }
void DRUX_Impl::SetAudioPaused([[maybe_unused]] bool paused) { }
void DRUX_Impl::PauseSound([[maybe_unused]] int handle) { }
bool DRUX_Impl::IsSoundPaused([[maybe_unused]] int handle) { return false; }
bool DRUX_Impl::IsSoundPlaying([[maybe_unused]] int handle) { return false; }
void DRUX_Impl::SetSoundLevel([[maybe_unused]] int handle, [[maybe_unused]] float level) { }
float DRUX_Impl::SoundLevel([[maybe_unused]] int handle) { return 0.0f; }
void DRUX_Impl::SetSoundMasterVolume([[maybe_unused]] float volume) { }
float DRUX_Impl::SoundMasterVolume() { return 0.0f; }
void DRUX_Impl::PlayOneShot([[maybe_unused]] const char* name, [[maybe_unused]] float volume) { }
int DRUX_Impl::OpenMusic([[maybe_unused]] const char* name) { return 0; }
void DRUX_Impl::CloseMusic([[maybe_unused]] int handle) { }
void DRUX_Impl::CloseAllMusic() { }
void DRUX_Impl::StartMusic([[maybe_unused]] int handle, [[maybe_unused]] bool loop, [[maybe_unused]] float fadeMs) { }
void DRUX_Impl::StopMusic([[maybe_unused]] int handle, [[maybe_unused]] float fadeMs) { }
void DRUX_Impl::PauseMusic([[maybe_unused]] int handle) { }
void DRUX_Impl::SetMusicLevel([[maybe_unused]] int handle, [[maybe_unused]] float level) { }
float DRUX_Impl::MusicLevel([[maybe_unused]] int handle) { return 0.0f; }
bool DRUX_Impl::IsMusicPaused([[maybe_unused]] int handle) { return false; }
bool DRUX_Impl::IsMusicPlaying([[maybe_unused]] int handle) { return false; }
bool DRUX_Impl::IsMusicFading([[maybe_unused]] int handle) { return false; }
void DRUX_Impl::SetMusicMasterVolume([[maybe_unused]] float volume) { }
float DRUX_Impl::MusicMasterVolume() { return 0.0f; }
DRUX_SOUND2* DRUX_Impl::CreateSoundObject([[maybe_unused]] const char* name) { return nullptr; }
void DRUX_Impl::ReleaseSoundObject([[maybe_unused]] DRUX_SOUND2* sound) { }
