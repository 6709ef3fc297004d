#include "engine/platform/audio/SoundClip.h"

#include "engine/platform/audio/OggDecoder.h"
#include "engine/platform/audio/VorbisStream.h"
#include "engine/platform/audio/WavDecoder.h"

SoundClip::SoundClip(bool withDevice) : withDevice_(withDevice) {
    if (!withDevice_) return;
    buffer_ = AlBuffer::Create();
    main_ = AlSource::Create();
}

SoundClip::~SoundClip() {
    // Sources first, then the buffer they played.
    for (AlSource& copy : ring_) copy.Reset();
    main_.Reset();
    buffer_.Reset();
}

void SoundClip::Load(std::span<const unsigned char> file) {
    loaded_ = false;
    bool uploaded = false;
    if (LooksLikeWav(file)) {
        const auto wav = ParseWav(file);
        if (!wav) return;
        format_ = wav->format;
        uploaded = buffer_.SetData(format_.AlFormat(), wav->samples.data(), wav->samples.size(), format_.frequency);
    } else if (LooksLikeOgg(file)) {
        const auto ogg = DecodeWholeOgg(file);
        if (!ogg) return;
        format_ = ogg->format;
        uploaded = buffer_.SetData(format_.AlFormat(), ogg->samples.data(), ogg->samples.size() * sizeof(int16_t),
                                   format_.frequency);
    } else {
        return;
    }
    // Without a device the file is still decoded (the same files fail the
    // same way), but there is nothing to hand the samples to.
    loaded_ = withDevice_ ? uploaded : true;
    if (uploaded) main_.SetBuffer(buffer_);
}

void SoundClip::Start(bool loop, float master) {
    if (!buffer_ || !loaded_) return;
    main_.SetGain(level_ * master);
    main_.SetLooping(loop);
    main_.Play();
}

void SoundClip::StartCopy(float master) {
    if (!buffer_ || !loaded_) return;
    // The oldest copy is cut before the new source is made, so a context
    // that is short of sources still has one for it.
    AlSource& slot = ring_[static_cast<size_t>(ringPosition_)];
    slot.Reset();
    slot = AlSource::Create();
    ringPosition_ = (ringPosition_ + 1) % kRingSize;
    slot.SetBuffer(buffer_);
    slot.SetGain(level_ * master);
    slot.SetLooping(false);
    slot.Play();
}

void SoundClip::Resume() {
    if (IsPaused()) main_.Play();
}

void SoundClip::SetLevel(float level, float master) {
    level_ = level;
    main_.SetGain(level_ * master);
}

void SoundClip::ReclaimCopies() {
    for (AlSource& copy : ring_)
        if (copy && copy.State() == SourceState::Stopped) copy.Reset();
}

int SoundClip::LiveCopies() const {
    int live = 0;
    for (const AlSource& copy : ring_) live += copy ? 1 : 0;
    return live;
}
