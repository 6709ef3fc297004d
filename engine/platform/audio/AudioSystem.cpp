/*
 * Keeps fixed tables of sound clips, music streams and one-shot streams and passes calls on to the
 * object behind a handle. Open chooses the device and creates the context, loading puts objects
 * into free slots, and Update refills streams, steps fades and frees finished one-shots. The two
 * master volumes are kept here and handed to clips and streams with the calls that need them,
 * while one-shots use neither. Close empties the tables before the context and device go, because
 * the sources and buffers belong to that context.
 */
#include "engine/platform/audio/AudioSystem.h"

#include "engine/platform/DRUX_Impl.h"

bool AudioSystem::Open() {
    if (open_) return true;
    switch (owner_.Backend().AudioOutputKind()) {
        case sys::AudioOutput::None: break;
        case sys::AudioOutput::Default: device_ = AlDevice::OpenDefault(); break;
        case sys::AudioOutput::Loopback: device_ = AlDevice::OpenLoopback(kLoopbackRate); break;
    }
    if (device_) {
        context_ = AlContext::Create(device_, kSourceBudget);
        // A device without a context is of no use, so it is closed and the system runs silent;
        // HasDevice looks only at the context.
        if (!context_) device_.Reset();
    }
    // Opening puts both masters back to full, so a volume set while closed is lost.
    soundMaster_ = 1.0f;
    musicMaster_ = 1.0f;
    reclaimTimer_ = 0.0f;
    open_ = true;
    return true;
}

void AudioSystem::Close() {
    if (!open_) return;
    // Every source and buffer goes while its context is still current.
    UnloadAllSounds();
    CloseAllMusic();
    for (auto& slot : oneShots_) slot.reset();
    // alcCloseDevice fails while the device still has a context, so the context goes first.
    context_.Reset();
    device_.Reset();
    open_ = false;
}

uint32_t AudioSystem::Now() { return owner_.Ticks(); }

void AudioSystem::Update(float dt) {
    if (!open_) return;
    // Finished copies are collected in bulk twice a second rather than
    // polled on every pass.
    reclaimTimer_ += dt;
    if (reclaimTimer_ >= kReclaimSeconds) {
        // The remainder is dropped: a dt of 1.3 triggers one collection, not two.
        reclaimTimer_ = 0.0f;
        for (auto& clip : sounds_)
            if (clip) clip->ReclaimCopies();
    }
    const uint32_t now = Now();
    for (auto& stream : music_)
        if (stream) stream->Update(musicMaster_, now);
    for (auto& stream : oneShots_) {
        if (!stream) continue;
        stream->Update(1.0f, now);
        // Asked after Update, because that is where a stream notices that it has ended.
        if (!stream->IsPlaying()) stream.reset();
    }
}

namespace {

// Handle tables keep slot 0 unused: a handle is its index, 0 means none.
template <typename Table>
auto* SlotAt(const Table& table, int handle) {
    // Handle 0, negative handles and those past the end give null, as does a free slot. With the
    // 256 entries of sounds_, 255 is the last valid handle.
    return handle >= 1 && handle < static_cast<int>(table.size()) ? table[static_cast<size_t>(handle)].get()
                                                                    : nullptr;
}

template <typename Table>
int FreeSlot(const Table& table) {
    // The lowest free handle is taken first, so the number of an unloaded object is soon given out
    // again.
    for (int handle = 1; handle < static_cast<int>(table.size()); ++handle)
        if (!table[static_cast<size_t>(handle)]) return handle;
    return 0;
}

}  // namespace

// ---- sounds ----------------------------------------------------------------

SoundClip* AudioSystem::SoundAt(int handle) const { return SlotAt(sounds_, handle); }

int AudioSystem::FreeSoundHandle() const { return open_ ? FreeSlot(sounds_) : 0; }

int AudioSystem::LoadSound(const char* name) {
    const int handle = FreeSoundHandle();
    // The handle is given out whatever the file turns out to hold, unlike OpenMusic, which gives 0
    // for an unusable one.
    if (handle) LoadSoundInto(handle, FileBytes::Read(owner_, name));
    return handle;
}

int AudioSystem::LoadSound(std::span<const unsigned char> file) {
    const int handle = FreeSoundHandle();
    if (handle) LoadSoundInto(handle, FileBytes::Copy(file));
    return handle;
}

void AudioSystem::LoadSoundInto(int handle, const FileBytes& file) {
    auto clip = std::make_unique<SoundClip>(HasDevice());
    clip->Load(file.Bytes());
    sounds_[static_cast<size_t>(handle)] = std::move(clip);
}

void AudioSystem::UnloadSound(int handle) {
    if (SoundAt(handle)) sounds_[static_cast<size_t>(handle)].reset();
}

void AudioSystem::UnloadAllSounds() {
    for (int handle = 1; handle <= kMaxSounds; ++handle) UnloadSound(handle);
}

void AudioSystem::StartSound(int handle, bool loop) {
    if (SoundClip* clip = SoundAt(handle)) clip->Start(loop, soundMaster_);
}

void AudioSystem::StartSoundCopy(int handle) {
    if (SoundClip* clip = SoundAt(handle)) clip->StartCopy(soundMaster_);
}

void AudioSystem::StopSound(int handle) {
    if (SoundClip* clip = SoundAt(handle)) clip->Stop();
}

void AudioSystem::PauseSound(int handle) {
    if (SoundClip* clip = SoundAt(handle)) clip->Pause();
}

bool AudioSystem::IsSoundPaused(int handle) const {
    const SoundClip* clip = SoundAt(handle);
    return clip && clip->IsPaused();
}

bool AudioSystem::IsSoundPlaying(int handle) const {
    const SoundClip* clip = SoundAt(handle);
    return clip && clip->IsPlaying();
}

void AudioSystem::SetSoundLevel(int handle, float level) {
    if (SoundClip* clip = SoundAt(handle)) clip->SetLevel(level, soundMaster_);
}

float AudioSystem::SoundLevel(int handle) const {
    const SoundClip* clip = SoundAt(handle);
    return clip ? clip->Level() : 0.0f;
}

void AudioSystem::SetSoundMasterVolume(float volume) {
    // Kept for clips that start later; the loop below reaches the ones already loaded.
    soundMaster_ = volume;
    for (auto& clip : sounds_)
        if (clip) clip->ApplyMaster(volume);
}

void AudioSystem::SetAudioPaused(bool pause) {
    for (auto& clip : sounds_) {
        if (!clip) continue;
        if (pause && clip->IsPlaying()) clip->Pause();
        if (!pause) clip->Resume();
    }
    auto each = [pause](std::unique_ptr<MusicStream>& stream) {
        if (!stream) return;
        if (pause && stream->IsPlaying()) stream->Pause();
        // Resuming makes no difference between streams paused here and those paused one by one
        // through PauseMusic: both play on.
        if (!pause) stream->Resume();
    };
    for (auto& stream : music_) each(stream);
    for (auto& stream : oneShots_) each(stream);
}

const SoundClip* AudioSystem::Sound(int handle) const { return SoundAt(handle); }

// ---- music -----------------------------------------------------------------

MusicStream* AudioSystem::MusicAt(int handle) const { return SlotAt(music_, handle); }

int AudioSystem::FreeMusicHandle() const { return open_ ? FreeSlot(music_) : 0; }

int AudioSystem::OpenMusic(const char* name) {
    const int handle = FreeMusicHandle();
    // With a full table or a closed system the result is 0 and the file is not read.
    return handle ? OpenMusicInto(handle, FileBytes::Read(owner_, name)) : 0;
}

int AudioSystem::OpenMusic(std::span<const unsigned char> file) {
    const int handle = FreeMusicHandle();
    return handle ? OpenMusicInto(handle, FileBytes::Copy(file)) : 0;
}

int AudioSystem::OpenMusicInto(int handle, FileBytes file) {
    auto stream = MusicStream::Open(std::move(file), HasDevice(), Now());
    if (!stream) return 0;  // unreadable or not Ogg Vorbis: no handle is taken
    // A new stream has level 1, so with a master of 0.5 its gain is 0.5.
    stream->SetLevel(1.0f, musicMaster_);
    music_[static_cast<size_t>(handle)] = std::move(stream);
    return handle;
}

void AudioSystem::CloseMusic(int handle) {
    if (MusicAt(handle)) music_[static_cast<size_t>(handle)].reset();
}

void AudioSystem::CloseAllMusic() {
    for (int handle = 1; handle <= kMaxMusic; ++handle) CloseMusic(handle);
}

// fadeMs is the time between two fade steps, not the length of the whole fade: 10.5 is cut to 10,
// and a step comes once more than 10 ms have passed. A paused stream is only resumed, and its fade
// stays as it was.
void AudioSystem::StartMusic(int handle, bool loop, float fadeMs) {
    if (MusicStream* stream = MusicAt(handle)) stream->Start(loop, fadeMs, musicMaster_, Now());
}

void AudioSystem::StopMusic(int handle, float fadeMs) {
    // With a fade the stream plays on, and the last fade step, reached through Update, stops it.
    if (MusicStream* stream = MusicAt(handle)) stream->Stop(fadeMs, Now());
}

void AudioSystem::PauseMusic(int handle) {
    if (MusicStream* stream = MusicAt(handle)) stream->Pause();
}

void AudioSystem::SetMusicLevel(int handle, float level) {
    // During a fade the new level is only stored; it reaches the gain with the next fade step.
    if (MusicStream* stream = MusicAt(handle)) stream->SetLevel(level, musicMaster_);
}

float AudioSystem::MusicLevel(int handle) const {
    const MusicStream* stream = MusicAt(handle);
    return stream ? stream->Level() : 0.0f;
}

bool AudioSystem::IsMusicPaused(int handle) const {
    const MusicStream* stream = MusicAt(handle);
    return stream && stream->IsPaused();
}

bool AudioSystem::IsMusicPlaying(int handle) const {
    const MusicStream* stream = MusicAt(handle);
    return stream && stream->IsPlaying();
}

bool AudioSystem::IsMusicFading(int handle) const {
    const MusicStream* stream = MusicAt(handle);
    return stream && stream->IsFading();
}

void AudioSystem::SetMusicMasterVolume(float volume) {
    musicMaster_ = volume;
    for (auto& stream : music_)
        if (stream) stream->ApplyScale(volume);
}

const MusicStream* AudioSystem::Music(int handle) const { return MusicAt(handle); }

// ---- one-shots -------------------------------------------------------------

int AudioSystem::FreeOneShotSlot() const {
    if (!open_) return -1;
    for (int slot = 0; slot < kOneShotSlots; ++slot)
        if (!oneShots_[static_cast<size_t>(slot)]) return slot;
    return -1;
}

void AudioSystem::PlayOneShot(const char* name, float volume) {
    // The slot is found first, so with all of them in use the file is not read.
    const int slot = FreeOneShotSlot();
    if (slot >= 0) PlayOneShotIn(slot, FileBytes::Read(owner_, name), volume);
}

void AudioSystem::PlayOneShot(std::span<const unsigned char> file, float volume) {
    const int slot = FreeOneShotSlot();
    if (slot >= 0) PlayOneShotIn(slot, FileBytes::Copy(file), volume);
}

void AudioSystem::PlayOneShotIn(int slot, FileBytes file, float volume) {
    auto stream = MusicStream::Open(std::move(file), HasDevice(), Now());
    if (!stream) return;  // unreadable: the slot stays empty
    // Start computes the gain as level times scale, so with scale 1 a volume of 0.4 stays 0.4,
    // whatever the music master is.
    stream->SetLevel(volume, 1.0f);
    stream->Start(false, 0.0f, 1.0f, Now());
    oneShots_[static_cast<size_t>(slot)] = std::move(stream);
}

const MusicStream* AudioSystem::OneShot(int slot) const {
    // Slot 0 is valid here, unlike handle 0 in the other two tables.
    return slot >= 0 && slot < kOneShotSlots ? oneShots_[static_cast<size_t>(slot)].get() : nullptr;
}

int AudioSystem::OneShotsInUse() const {
    int used = 0;
    for (const auto& slot : oneShots_) used += slot ? 1 : 0;
    return used;
}
