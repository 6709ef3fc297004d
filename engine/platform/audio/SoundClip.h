// One loaded sound: the whole sound in one buffer, a main source for single
// play, looping, pausing and level, and a ring of 16 further sources for
// copies that overlap. A file that is missing or not a readable WAV or Ogg
// Vorbis gives a silent clip, which still takes its handle.
#pragma once

#include <array>
#include <span>

#include "engine/platform/audio/AlBuffer.h"
#include "engine/platform/audio/AlSource.h"
#include "engine/platform/audio/PcmFormat.h"

class SoundClip {
public:
    static constexpr int kRingSize = 16;

    // withDevice false: no audio device; the clip is silent whatever it loads.
    explicit SoundClip(bool withDevice);
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;
    ~SoundClip();

    // Decodes the file's bytes; they are not needed afterwards.
    void Load(std::span<const unsigned char> file);
    bool Loaded() const { return loaded_; }
    const PcmFormat& Format() const { return format_; }

    void Start(bool loop, float master);
    // Plays once more on a ring source; the 17th copy cuts the oldest.
    void StartCopy(float master);
    void Stop() { main_.Stop(); }
    void Pause() { main_.Pause(); }
    void Resume();
    bool IsPlaying() const { return main_.State() == SourceState::Playing; }
    bool IsPaused() const { return main_.State() == SourceState::Paused; }

    void SetLevel(float level, float master);
    float Level() const { return level_; }
    void ApplyMaster(float master) { main_.SetGain(level_ * master); }

    // Deletes the ring sources that have finished.
    void ReclaimCopies();

    // For tests: what the clip holds in OpenAL.
    const AlBuffer& Buffer() const { return buffer_; }
    const AlSource& MainSource() const { return main_; }
    int LiveCopies() const;

private:
    bool withDevice_;
    bool loaded_ = false;
    PcmFormat format_;
    float level_ = 1.0f;
    int ringPosition_ = 0;
    // The buffer is declared before every source that plays it, so it is
    // destroyed after them: OpenAL will not delete a buffer still attached.
    AlBuffer buffer_;
    AlSource main_;
    std::array<AlSource, kRingSize> ring_;
};
