// Sounds made in code for the audio tests, and a fixture that runs the
// audio system on the headless backend: silent (no device) or on a loopback
// device whose mix the test renders by hand, so what was played is heard
// exactly and without real time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "SoundEncoding.h"
#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/DRUX_SOUND2.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"

namespace audiotest {

inline Bytes MakeWav(const std::vector<float>& samples, int channels, int bits, int rate = kRate) {
    return EncodeWav(samples, channels, bits, rate);
}
// EncodeOgg, failing the test when the encoder refuses the layout.
Bytes MakeOgg(const std::vector<float>& samples, int channels, int rate = kRate);

// What the loopback device mixed: interleaved stereo floats.
struct Mix {
    std::vector<float> samples;
    int Frames() const { return static_cast<int>(samples.size() / 2); }
    // Root mean square of one channel (0 left, 1 right) over frames [from, to).
    double Rms(int channel, int from, int to) const;
    double Rms(int channel) const { return Rms(channel, 0, Frames()); }
    // The first and last frame louder than `threshold` in either channel; -1 if none.
    int FirstAudible(double threshold = 1e-3) const;
    int LastAudible(double threshold = 1e-3) const;
    void Append(const Mix& more) { samples.insert(samples.end(), more.samples.begin(), more.samples.end()); }
};

// RMS of a sine of amplitude a.
inline double SineRms(double amplitude) { return amplitude / 1.4142135623730951; }

class AudioTest : public ::testing::Test {
protected:
    ~AudioTest() override { drux_.Audio().Close(); }

    void OpenAudio(sys::AudioOutput output = sys::AudioOutput::Loopback);
    AudioSystem& Audio() { return drux_.Audio(); }
    c_DRUX& Api() { return drux_; }
    sys::HeadlessBackend& Clock() { return *clock_; }

    // Mixes `frames` frames in one go, with no audio update.
    Mix Render(int frames);
    // Mixes `frames` frames in chunks, with an audio update after each chunk
    // and the tick source moved on by the chunk's duration: what the frame
    // loop does while the game runs.
    Mix Play(int frames, int chunk = 1024);

    DRUX_Impl drux_;
    sys::HeadlessBackend* clock_ = nullptr;
};

}  // namespace audiotest
