// One Ogg Vorbis stream (a music track or a one-shot effect): the whole file
// stays in memory and is decoded piece by piece into two buffers that one
// source plays in turn; Update refills them. Fades move the gain in steps of
// 1/100 of the full gain, at most one step per update and per interval of
// the millisecond tick source.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/platform/audio/AlBuffer.h"
#include "engine/platform/audio/AlSource.h"
#include "engine/platform/audio/FileBytes.h"
#include "engine/platform/audio/VorbisStream.h"

class MusicStream {
public:
    // Samples per buffer, all channels together.
    static constexpr int kBufferSamples = 8192;
    static constexpr int kFadeSteps = 100;

    enum class Fade { None, In, Out };

    // Null when the bytes are not an Ogg Vorbis stream. withDevice false: no
    // audio device; the stream keeps its state but plays nothing.
    static std::unique_ptr<MusicStream> Open(FileBytes file, bool withDevice, uint32_t now);

    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;
    ~MusicStream();

    // `scale` is what the level is multiplied by to give the full gain: the
    // music master volume for music, 1 for one-shots.
    void Start(bool loop, float fadeMs, float scale, uint32_t now);
    void Stop(float fadeMs, uint32_t now);
    void Pause() { source_.Pause(); }
    void Resume();
    // Refills processed buffers, restarts a source that ran dry, steps a fade.
    void Update(float scale, uint32_t now);

    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return source_.State() == SourceState::Paused; }
    bool IsFading() const { return fade_ != Fade::None; }
    bool IsExhausted() const { return exhausted_; }
    int FadeLevel() const { return fadeLevel_; }  // in hundredths

    void SetLevel(float level, float scale);
    float Level() const { return level_; }
    // A new full gain, at once unless a fade runs (a fade takes it at its next step).
    void ApplyScale(float scale);

    // For tests: what the stream holds in OpenAL.
    const AlSource& Source() const { return source_; }
    const std::array<AlBuffer, 2>& Buffers() const { return buffers_; }

private:
    MusicStream(FileBytes file, bool withDevice, uint32_t now);
    // Decodes the next piece into the buffer; false when the decoder gave none.
    bool Fill(AlBuffer& buffer);
    // Fill, and for a looping stream start over once at the end; marks the
    // stream exhausted when nothing more comes.
    bool Refill(AlBuffer& buffer);
    AlBuffer* BufferWithId(ALuint id);
    void StepFade(float scale, uint32_t now);

    // Declared in the order they depend on one another, so destruction runs
    // source (stopped, buffers detached), buffers, decoder, file data.
    FileBytes file_;
    VorbisStream decoder_;
    std::array<AlBuffer, 2> buffers_;
    AlSource source_;

    bool loop_ = false;
    bool playing_ = false;
    bool exhausted_ = false;
    float level_ = 1.0f;
    Fade fade_ = Fade::None;
    int fadeLevel_ = 0;  // whole hundredths, 0..kFadeSteps: exactly 100 steps a fade
    uint32_t lastFadeStep_ = 0;
    uint32_t fadeInterval_ = 10000;
    std::array<int16_t, kBufferSamples> scratch_{};
};
