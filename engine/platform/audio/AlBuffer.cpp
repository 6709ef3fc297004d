/*
 * Wraps creating, filling and deleting one OpenAL buffer, with id 0 as the empty state.
 */
#include "engine/platform/audio/AlBuffer.h"

#include <climits>

AlBuffer AlBuffer::Create() {
    // Clears any older error, so the check below reports only alGenBuffers.
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return AlBuffer();
    return AlBuffer(id);
}

AlBuffer& AlBuffer::operator=(AlBuffer&& other) noexcept {
    if (this != &other) {
        Reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void AlBuffer::Reset() {
    if (id_ == 0) return;
    alDeleteBuffers(1, &id_);
    id_ = 0;
}

bool AlBuffer::SetData(ALenum format, const void* data, size_t bytes, int frequency) {
    // ALsizei is a signed int, so a larger byte count would not survive the cast.
    if (id_ == 0 || bytes > static_cast<size_t>(INT_MAX) || frequency <= 0) return false;
    alGetError();
    alBufferData(id_, format, data, static_cast<ALsizei>(bytes), frequency);
    return alGetError() == AL_NO_ERROR;
}
