// Sounds and music synthesised in code: WAV for sound effects, Ogg Vorbis
// for music tracks and one-shot streams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

// Interleaved samples in -1..1.
struct Pcm {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;
    int Frames() const { return channels > 0 ? int(samples.size()) / channels : 0; }
};

// The canonical 44-byte header, then 16-bit little-endian samples.
std::vector<uint8_t> EncodeWav16(const Pcm& pcm);
// Ogg Vorbis, variable bit rate at the given quality (-0.1 .. 1).
bool EncodeVorbis(const Pcm& pcm, float quality, std::vector<uint8_t>* out, std::string* error);

// Building blocks. Frequencies in Hz, times in seconds.
enum class Wave { Sine, Square, Triangle, Noise };
struct Note {
    float start, length, frequency, level;
    Wave wave = Wave::Sine;
};
// Mixes notes with a short attack and an exponential release into a buffer
// of the given length; a stereo buffer gets every note on both channels.
Pcm Render(const std::vector<Note>& notes, float seconds, int rate, int channels);
// A frequency sweep, for clicks, pops and swooshes.
Pcm Sweep(float from, float to, float seconds, Wave wave, float level, int rate);

// Equal temperament: note 69 is 440 Hz.
float MidiToHz(int note);

// A looping tune: a melody over a bass and chord pad; seed picks the
// melody so that different tracks sound different.
Pcm ComposeLoop(unsigned seed, int bars, float bpm, const std::vector<int>& chordRoots, int rate);

}  // namespace contentgen
