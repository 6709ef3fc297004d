// One OpenAL source, stopped, detached and deleted with its owner. An empty
// AlSource (id 0: no device, or the context had no source left) is silent:
// every call does nothing and it reports the initial state.
#pragma once

#include <AL/al.h>

class AlBuffer;

enum class SourceState { Initial, Playing, Paused, Stopped };

class AlSource {
public:
    AlSource() = default;
    // A new source with pitch 1 and gain 1; empty when none can be made.
    static AlSource Create();

    AlSource(AlSource&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    AlSource& operator=(AlSource&& other) noexcept;
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;
    ~AlSource() { Reset(); }

    // Stops the source and lets go of its buffers before deleting it, so
    // those buffers can be deleted afterwards.
    void Reset();

    ALuint Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

    void SetBuffer(const AlBuffer& buffer);
    // Stops and drops every attached or queued buffer.
    void DetachBuffers();
    void SetGain(float gain);
    void SetLooping(bool loop);
    void Play();
    void Pause();
    void Stop();
    SourceState State() const;

    // Streaming queue.
    int ProcessedBuffers() const;
    void Queue(const AlBuffer& buffer);
    // The id of the oldest processed buffer, taken off the queue; 0 if none.
    ALuint UnqueueOne();

private:
    explicit AlSource(ALuint id) : id_(id) {}
    ALint Query(ALenum what) const;
    ALuint id_ = 0;
};
