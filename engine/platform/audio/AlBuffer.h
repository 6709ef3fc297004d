// One OpenAL buffer, deleted with its owner. An empty AlBuffer (id 0) stands
// for "no audio device": every call on it does nothing.
#pragma once

#include <AL/al.h>

#include <cstddef>

class AlBuffer {
public:
    AlBuffer() = default;
    // A new buffer in the current context; empty when none can be made.
    static AlBuffer Create();

    AlBuffer(AlBuffer&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    AlBuffer& operator=(AlBuffer&& other) noexcept;
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    ~AlBuffer() { Reset(); }

    // Deletes the buffer. Whoever plays it must have let go of it first:
    // OpenAL refuses to delete a buffer still attached to a source.
    void Reset();

    ALuint Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

    // Hands the samples to the buffer; false when OpenAL refused them.
    bool SetData(ALenum format, const void* data, size_t bytes, int frequency);

private:
    explicit AlBuffer(ALuint id) : id_(id) {}
    ALuint id_ = 0;
};
