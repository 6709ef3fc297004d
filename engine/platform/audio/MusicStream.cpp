#include "engine/platform/audio/MusicStream.h"

#include <AL/al.h>

#include <cmath>

namespace {

// fadeMs truncated to whole milliseconds; only called with fadeMs > 0.
uint32_t FadeInterval(float fadeMs) {
    return fadeMs >= 4294967295.0f ? 0xFFFFFFFFu : static_cast<uint32_t>(fadeMs);
}

}  // namespace

std::unique_ptr<MusicStream> MusicStream::Open(FileBytes file, bool withDevice, uint32_t now) {
    if (!LooksLikeOgg(file.Bytes())) return nullptr;
    std::unique_ptr<MusicStream> stream(new MusicStream(std::move(file), withDevice, now));
    if (!stream->decoder_.IsOpen()) return nullptr;
    return stream;
}

MusicStream::MusicStream(FileBytes file, bool withDevice, uint32_t now)
    : file_(std::move(file)), lastFadeStep_(now) {
    if (!decoder_.Open(file_.Bytes()) || !withDevice) return;
    source_ = AlSource::Create();
    for (AlBuffer& buffer : buffers_) buffer = AlBuffer::Create();
}

MusicStream::~MusicStream() {
    // The source lets go of its queue before the buffers are deleted.
    source_.Reset();
    for (AlBuffer& buffer : buffers_) buffer.Reset();
}

bool MusicStream::Fill(AlBuffer& buffer) {
    const int frames = decoder_.Read(scratch_.data(), kBufferSamples);
    if (frames == 0) return false;
    const size_t bytes = static_cast<size_t>(frames) * static_cast<size_t>(decoder_.Channels()) * sizeof(int16_t);
    buffer.SetData(decoder_.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, scratch_.data(), bytes,
                   decoder_.SampleRate());
    return true;
}

bool MusicStream::Refill(AlBuffer& buffer) {
    if (Fill(buffer)) return true;
    if (loop_ && decoder_.Rewind() && Fill(buffer)) return true;
    exhausted_ = true;
    return false;
}

AlBuffer* MusicStream::BufferWithId(ALuint id) {
    for (AlBuffer& buffer : buffers_)
        if (buffer && buffer.Id() == id) return &buffer;
    return nullptr;
}

void MusicStream::Start(bool loop, float fadeMs, float scale, uint32_t now) {
    loop_ = loop;
    if (IsPaused()) {
        source_.Play();
        return;
    }
    if (fadeMs > 0.0f) {
        if (fade_ == Fade::None) {
            source_.SetGain(0.0f);
            fadeLevel_ = 0;
        }
        fade_ = Fade::In;
        fadeInterval_ = FadeInterval(fadeMs);
        lastFadeStep_ = now;
    } else {
        fade_ = Fade::None;
        source_.SetGain(level_ * scale);
    }
    if (playing_) return;  // a playing stream keeps its place; only its fade and loop flag change

    playing_ = true;
    exhausted_ = false;
    decoder_.Rewind();
    source_.DetachBuffers();
    if (!Refill(buffers_[0])) return;  // an empty stream: nothing to queue
    // A stream that fits in one buffer is still heard: its one buffer is
    // queued alone and the stream is exhausted (a looping one starts over
    // for the second buffer inside Refill).
    source_.Queue(buffers_[0]);
    if (Refill(buffers_[1])) source_.Queue(buffers_[1]);
    source_.Play();
}

void MusicStream::Stop(float fadeMs, uint32_t now) {
    if (!playing_) return;
    if (fadeMs > 0.0f) {
        if (fade_ == Fade::None) fadeLevel_ = kFadeSteps;
        fade_ = Fade::Out;
        fadeInterval_ = FadeInterval(fadeMs);
        lastFadeStep_ = now;
        return;
    }
    fade_ = Fade::None;
    playing_ = false;
    source_.Stop();
}

void MusicStream::Resume() {
    if (IsPaused()) source_.Play();
}

void MusicStream::Update(float scale, uint32_t now) {
    if (!playing_) return;
    // One state query per update: each OpenAL call takes the library's lock,
    // and this runs on every pass of the frame loop.
    SourceState state = source_.State();
    if (state == SourceState::Paused) return;

    bool requeued = false;
    for (int processed = source_.ProcessedBuffers(); processed > 0; --processed) {
        AlBuffer* buffer = BufferWithId(source_.UnqueueOne());
        if (!buffer) break;
        if (!exhausted_ && Refill(*buffer)) {
            source_.Queue(*buffer);
            requeued = true;
        }
    }
    // It ran dry. A refill that found the end may still have queued the last
    // piece, which must play before the stream counts as finished.
    if (state == SourceState::Stopped && (!exhausted_ || requeued)) {
        source_.Play();
        state = source_.State();
    }

    StepFade(scale, now);
    if (fade_ == Fade::None && playing_) playing_ = state == SourceState::Playing;
}

void MusicStream::StepFade(float scale, uint32_t now) {
    if (fade_ == Fade::None || now - lastFadeStep_ <= fadeInterval_) return;
    lastFadeStep_ = now;
    const float full = level_ * scale;
    if (fade_ == Fade::In) {
        if (++fadeLevel_ >= kFadeSteps) {
            fadeLevel_ = kFadeSteps;
            fade_ = Fade::None;
            source_.SetGain(full);
            return;
        }
    } else if (--fadeLevel_ <= 0) {
        fadeLevel_ = 0;
        Stop(0.0f, now);
        return;
    }
    source_.SetGain(static_cast<float>(fadeLevel_) / kFadeSteps * full);
}

void MusicStream::SetLevel(float level, float scale) {
    level_ = level;
    ApplyScale(scale);
}

void MusicStream::ApplyScale(float scale) {
    if (fade_ == Fade::None) source_.SetGain(level_ * scale);
}
