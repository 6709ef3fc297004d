// Sounds, music streams and one-shot streams over one OpenAL device and
// context. The platform opens it with the window and closes it with the
// platform (or through DRUX_STATE_AUDIO), and runs Update on every pass of
// the frame loop.
//
// Without an audio device (no sound card, CI, the headless backend) the
// system still opens: handles are handed out exactly as with a device and
// every call on them is harmless, so callers see the same results; nothing
// is heard, and a source that plays nothing is never "playing", so streams
// finish at the next update once any fade has run out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/platform/audio/AlContext.h"
#include "engine/platform/audio/AlDevice.h"
#include "engine/platform/audio/FileBytes.h"
#include "engine/platform/audio/MusicStream.h"
#include "engine/platform/audio/SoundClip.h"

class DRUX_Impl;

class AudioSystem {
public:
    static constexpr int kMaxSounds = 255;     // handles 1..255
    static constexpr int kMaxMusic = 31;       // handles 1..31
    static constexpr int kOneShotSlots = 32;   // slots 0..31
    // One main source and a full copy ring per sound, and one per stream.
    static constexpr int kSourceBudget = kMaxSounds * (1 + SoundClip::kRingSize) + kMaxMusic + kOneShotSlots;
    static constexpr int kLoopbackRate = 44100;
    static constexpr float kReclaimSeconds = 0.5f;

    explicit AudioSystem(DRUX_Impl& owner) : owner_(owner) {}
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() { Close(); }

    // Opens the device the backend asks for. A failing device is not
    // reported: the system then opens silent, and Open still gives true.
    bool Open();
    void Close();
    bool IsOpen() const { return open_; }
    bool HasDevice() const { return static_cast<bool>(context_); }
    // Runs on every pass of the frame loop: copy reclaim, stream refills,
    // fades, freeing finished one-shots. Cheap when nothing plays.
    void Update(float dt);

    // Sounds. Bad handles (outside 1..255, or free) are ignored.
    int LoadSound(const char* name);
    int LoadSound(std::span<const unsigned char> file);
    void UnloadSound(int handle);
    void UnloadAllSounds();
    void StartSound(int handle, bool loop);
    void StartSoundCopy(int handle);
    void StopSound(int handle);
    void PauseSound(int handle);
    bool IsSoundPaused(int handle) const;
    bool IsSoundPlaying(int handle) const;
    void SetSoundLevel(int handle, float level);
    float SoundLevel(int handle) const;
    void SetSoundMasterVolume(float volume);
    float SoundMasterVolume() const { return soundMaster_; }
    // Pauses or resumes the main sources, music and one-shots (not copies).
    void SetAudioPaused(bool pause);

    // Music streams. Bad handles (outside 1..31, or free) are ignored.
    int OpenMusic(const char* name);
    int OpenMusic(std::span<const unsigned char> file);
    void CloseMusic(int handle);
    void CloseAllMusic();
    void StartMusic(int handle, bool loop, float fadeMs);
    void StopMusic(int handle, float fadeMs);
    void PauseMusic(int handle);
    void SetMusicLevel(int handle, float level);
    float MusicLevel(int handle) const;
    bool IsMusicPaused(int handle) const;
    bool IsMusicPlaying(int handle) const;
    bool IsMusicFading(int handle) const;
    void SetMusicMasterVolume(float volume);
    float MusicMasterVolume() const { return musicMaster_; }

    // One-shot streams: played once at `volume` (no master applies) and
    // freed by the update once finished. Dropped when all 32 slots sound.
    void PlayOneShot(const char* name, float volume);
    void PlayOneShot(std::span<const unsigned char> file, float volume);

    // For tests.
    const SoundClip* Sound(int handle) const;
    const MusicStream* Music(int handle) const;
    const MusicStream* OneShot(int slot) const;
    int OneShotsInUse() const;
    // A loopback device only: mixes the next frames (interleaved stereo floats).
    bool RenderLoopback(float* out, int frames) const { return device_.Render(out, frames); }

private:
    SoundClip* SoundAt(int handle) const;
    MusicStream* MusicAt(int handle) const;
    // The first free handle or slot; 0 (-1 for slots) when none or closed.
    int FreeSoundHandle() const;
    int FreeMusicHandle() const;
    int FreeOneShotSlot() const;
    void LoadSoundInto(int handle, const FileBytes& file);
    int OpenMusicInto(int handle, FileBytes file);
    void PlayOneShotIn(int slot, FileBytes file, float volume);
    uint32_t Now();

    DRUX_Impl& owner_;
    bool open_ = false;
    AlDevice device_;
    AlContext context_;
    std::array<std::unique_ptr<SoundClip>, kMaxSounds + 1> sounds_;   // [0] unused
    std::array<std::unique_ptr<MusicStream>, kMaxMusic + 1> music_;   // [0] unused
    std::array<std::unique_ptr<MusicStream>, kOneShotSlots> oneShots_;
    float soundMaster_ = 1.0f;
    float musicMaster_ = 1.0f;
    float reclaimTimer_ = 0.0f;
};
