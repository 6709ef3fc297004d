/*
 * Wraps one OpenAL source for two uses: a single attached buffer, or a streaming queue that is
 * filled with Queue and drained with UnqueueOne. State and the processed count are read from
 * OpenAL on request, not stored here.
 */
#include "engine/platform/audio/AlSource.h"

#include "engine/platform/audio/AlBuffer.h"

AlSource AlSource::Create() {
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) return AlSource();
    alSourcef(id, AL_PITCH, 1.0f);
    alSourcef(id, AL_GAIN, 1.0f);
    return AlSource(id);
}

AlSource& AlSource::operator=(AlSource&& other) noexcept {
    if (this != &other) {
        Reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void AlSource::Reset() {
    if (id_ == 0) return;
    DetachBuffers();
    alDeleteSources(1, &id_);
    id_ = 0;
}

void AlSource::SetBuffer(const AlBuffer& buffer) {
    if (id_) alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer.Id()));
}

void AlSource::DetachBuffers() {
    if (id_ == 0) return;
    // OpenAL rejects a change of AL_BUFFER on a playing or paused source, so it has to stop first.
    // Setting buffer 0 then empties the queue as well.
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, 0);
}

void AlSource::SetGain(float gain) {
    if (id_) alSourcef(id_, AL_GAIN, gain);
}

void AlSource::SetLooping(bool loop) {
    if (id_) alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AlSource::Play() {
    if (id_) alSourcePlay(id_);
}

void AlSource::Pause() {
    if (id_) alSourcePause(id_);
}

void AlSource::Stop() {
    if (id_) alSourceStop(id_);
}

ALint AlSource::Query(ALenum what) const {
    ALint value = 0;
    if (id_) alGetSourcei(id_, what, &value);
    return value;
}

SourceState AlSource::State() const {
    switch (Query(AL_SOURCE_STATE)) {
        case AL_PLAYING: return SourceState::Playing;
        case AL_PAUSED: return SourceState::Paused;
        case AL_STOPPED: return SourceState::Stopped;
        // An empty source lands here too, since Query gives 0, which matches none of the cases.
        default: return SourceState::Initial;
    }
}

int AlSource::ProcessedBuffers() const { return Query(AL_BUFFERS_PROCESSED); }

void AlSource::Queue(const AlBuffer& buffer) {
    if (id_ == 0 || !buffer) return;
    const ALuint id = buffer.Id();
    alSourceQueueBuffers(id_, 1, &id);
}

ALuint AlSource::UnqueueOne() {
    if (id_ == 0) return 0;
    // Unqueueing fails when no buffer has been processed; clearing old errors first keeps an
    // earlier failure from being taken for this one.
    alGetError();
    ALuint id = 0;
    alSourceUnqueueBuffers(id_, 1, &id);
    return alGetError() == AL_NO_ERROR ? id : 0;
}
