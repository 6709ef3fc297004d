// Sounds, music and one-shot streams: each operation stands on AudioSystem.
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/audio/DRUX_SOUND2_Impl.h"

// Passes sound and music calls on to audio_ and keeps no state of its own. Callers hold plain
// integer handles, and sound handles and music handles go to separate sets of calls.
// CreateSoundObject puts a loaded handle into a heap object for callers that want a DRUX_SOUND2,
// and ReleaseSoundObject undoes both steps.
int DRUX_Impl::LoadSound(const char* name) { return audio_.LoadSound(name); }
void DRUX_Impl::UnloadSound(int handle) { audio_.UnloadSound(handle); }
// Wrappers from CreateSoundObject are not recorded here, so this deletes none of them; each is
// freed only by ReleaseSoundObject.
void DRUX_Impl::UnloadAllSounds() { audio_.UnloadAllSounds(); }
void DRUX_Impl::StartSound(int handle, bool loop) { audio_.StartSound(handle, loop); }
void DRUX_Impl::StartSoundCopy(int handle) { audio_.StartSoundCopy(handle); }
void DRUX_Impl::StopSound(int handle) { audio_.StopSound(handle); }
void DRUX_Impl::SetAudioPaused(bool paused) { audio_.SetAudioPaused(paused); }
void DRUX_Impl::PauseSound(int handle) { audio_.PauseSound(handle); }
bool DRUX_Impl::IsSoundPaused(int handle) { return audio_.IsSoundPaused(handle); }
bool DRUX_Impl::IsSoundPlaying(int handle) { return audio_.IsSoundPlaying(handle); }
void DRUX_Impl::SetSoundLevel(int handle, float level) { audio_.SetSoundLevel(handle, level); }
float DRUX_Impl::SoundLevel(int handle) { return audio_.SoundLevel(handle); }
void DRUX_Impl::SetSoundMasterVolume(float volume) { audio_.SetSoundMasterVolume(volume); }
float DRUX_Impl::SoundMasterVolume() { return audio_.SoundMasterVolume(); }

void DRUX_Impl::PlayOneShot(const char* name, float volume) { audio_.PlayOneShot(name, volume); }
int DRUX_Impl::OpenMusic(const char* name) { return audio_.OpenMusic(name); }
void DRUX_Impl::CloseMusic(int handle) { audio_.CloseMusic(handle); }
void DRUX_Impl::CloseAllMusic() { audio_.CloseAllMusic(); }
void DRUX_Impl::StartMusic(int handle, bool loop, float fadeMs) { audio_.StartMusic(handle, loop, fadeMs); }
void DRUX_Impl::StopMusic(int handle, float fadeMs) { audio_.StopMusic(handle, fadeMs); }
void DRUX_Impl::PauseMusic(int handle) { audio_.PauseMusic(handle); }
void DRUX_Impl::SetMusicLevel(int handle, float level) { audio_.SetMusicLevel(handle, level); }
float DRUX_Impl::MusicLevel(int handle) { return audio_.MusicLevel(handle); }
bool DRUX_Impl::IsMusicPaused(int handle) { return audio_.IsMusicPaused(handle); }
bool DRUX_Impl::IsMusicPlaying(int handle) { return audio_.IsMusicPlaying(handle); }
bool DRUX_Impl::IsMusicFading(int handle) { return audio_.IsMusicFading(handle); }
void DRUX_Impl::SetMusicMasterVolume(float volume) { audio_.SetMusicMasterVolume(volume); }
float DRUX_Impl::MusicMasterVolume() { return audio_.MusicMasterVolume(); }

DRUX_SOUND2* DRUX_Impl::CreateSoundObject(const char* name) {
    const int handle = audio_.LoadSound(name);
    // Handle 0 means the load failed and gives null, so no wrapper is built around it. Any other
    // value, say 3, is wrapped, and the caller owns the object until ReleaseSoundObject.
    return handle ? new DRUX_SOUND2_Impl(handle) : nullptr;
}

void DRUX_Impl::ReleaseSoundObject(DRUX_SOUND2* sound) {
    // Every DRUX_SOUND2 is one of ours: CreateSoundObject is its only maker.
    auto* object = static_cast<DRUX_SOUND2_Impl*>(sound);
    // Null is accepted: the cast keeps a null pointer null, so testing after it is enough.
    if (!object) return;
    // The handle lives in the object, so it has to be read before the delete.
    audio_.UnloadSound(object->Handle());
    // Deleted through the derived type, because the destructor of DRUX_SOUND2 is protected.
    delete object;
}
