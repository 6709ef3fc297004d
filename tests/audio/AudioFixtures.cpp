/*
 * Puts the audio engine on a headless backend, renders what it plays into memory and measures the
 * result. A test calls OpenAudio first; Play then alternates between rendering a piece, moving the
 * clock and updating the audio, and joins the pieces into one Mix. A Mix holds interleaved stereo,
 * two floats a frame, and can be asked how loud a stretch is and where sound starts and ends.
 */
#include "AudioFixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace audiotest {
namespace {

// The tests choose their device themselves; OpenAL's own backends are kept
// to the one that needs no hardware, set before the library first starts.
const bool kAlDriversChosen = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

}  // namespace

Bytes MakeOgg(const std::vector<float>& samples, int channels, int rate) {
    Bytes out = EncodeOgg(samples, channels, rate);
    if (out.empty()) ADD_FAILURE() << "the encoder refused " << channels << " channels at " << rate << " Hz";
    return out;
}

double Mix::Rms(int channel, int from, int to) const {
    from = std::max(from, 0);
    to = std::min(to, Frames());
    if (to <= from) return 0.0;
    double sum = 0.0;
    for (int i = from; i < to; ++i) {
        const double v = samples[static_cast<size_t>(i) * 2 + channel];
        sum += v * v;
    }
    return std::sqrt(sum / (to - from));
}

int Mix::FirstAudible(double threshold) const {
    for (int i = 0; i < Frames(); ++i)
        if (std::fabs(samples[i * 2]) > threshold || std::fabs(samples[i * 2 + 1]) > threshold) return i;
    return -1;
}

int Mix::LastAudible(double threshold) const {
    for (int i = Frames() - 1; i >= 0; --i)
        if (std::fabs(samples[i * 2]) > threshold || std::fabs(samples[i * 2 + 1]) > threshold) return i;
    return -1;
}

void AudioTest::OpenAudio(sys::AudioOutput output) {
    ASSERT_TRUE(kAlDriversChosen);
    auto backend = sys::CreateHeadlessBackend();
    backend->SetAudioOutput(output);
    // Taken before the move, which leaves backend empty; the pointer is valid only while the
    // backend handed to drux_ lives.
    clock_ = backend.get();
    drux_.UseBackend(std::move(backend));
    ASSERT_TRUE(Audio().Open());
    ASSERT_TRUE(Audio().IsOpen());
    if (output != sys::AudioOutput::None) {
        ASSERT_TRUE(Audio().HasDevice()) << "no OpenAL device could be opened";
    }
}

Mix AudioTest::Render(int frames) {
    Mix mix;
    mix.samples.assign(static_cast<size_t>(frames) * 2, 0.0f);
    EXPECT_TRUE(Audio().RenderLoopback(mix.samples.data(), frames));
    return mix;
}

Mix AudioTest::Play(int frames, int chunk) {
    Mix mix;
    // The chunk must be above zero or the loop would not end. The last piece is shortened to fit:
    // 2500 frames in chunks of 1000 are rendered as 1000, 1000 and 500.
    for (int done = 0; done < frames; done += chunk) {
        const int n = std::min(chunk, frames - done);
        mix.Append(Render(n));
        Clock().AdvanceClock(static_cast<uint32_t>(n * 1000 / kRate));
        Audio().Update(static_cast<float>(n) / kRate);
    }
    return mix;
}

}  // namespace audiotest
