// Test sounds made in code: sine tones, WAV files with the canonical header,
// and Ogg Vorbis encoded with the reference encoder. No test framework here,
// so the fuzzers' seed maker uses it too.
#pragma once

#include <cstddef>
#include <vector>

namespace audiotest {

using Bytes = std::vector<unsigned char>;

constexpr int kRate = 44100;
// 441 Hz at 44.1 kHz: exactly 100 frames a period, so windows of whole
// periods give exact levels.
constexpr float kToneHz = 441.0f;

// A sine of `amplitude` (0..1) in every channel, interleaved.
std::vector<float> Tone(int frames, int channels, float amplitude, float hz = kToneHz);
// The canonical 44-byte-header WAV of interleaved samples in -1..1 (8 or 16 bits).
Bytes EncodeWav(const std::vector<float>& samples, int channels, int bits, int rate = kRate);
// Ogg Vorbis of interleaved samples; empty when the encoder refuses the layout.
Bytes EncodeOgg(const std::vector<float>& samples, int channels, int rate = kRate);
// Rewrites the CRC of the Ogg page starting at `at` to match its bytes, so
// that a page changed on purpose still passes the framing's check.
void FixOggPageCrc(Bytes& file, size_t at);

}  // namespace audiotest
