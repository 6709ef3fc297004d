/*
 * Synthesises sound as float samples and serialises it to WAV or Ogg Vorbis bytes. ComposeLoop
 * turns a seed and chord roots into a list of notes and hands it to Render, which sums them into
 * one mono line and copies that to each channel. Sweep builds its buffer directly, sharing only
 * the oscillator and noise source with Render. The resulting Pcm goes to either encoder. The noise
 * generators start from fixed values or the caller's seed, so equal arguments give equal samples.
 */
#include "tools/contentgen/Audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace contentgen {

namespace {

// Low byte first by shifting, so the result does not depend on the host's byte order: 36 becomes
// 24 00 00 00 in hex.
void Put32(std::vector<uint8_t>& o, uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i)));
}
void PutTag(std::vector<uint8_t>& o, const char* tag) {
    for (; *tag; ++tag) o.push_back(uint8_t(*tag));
}
void Put16(std::vector<uint8_t>& o, uint16_t v) {
    o.push_back(uint8_t(v));
    o.push_back(uint8_t(v >> 8));
}

// The generator's own little noise source: content must come out the same
// on every run.
struct Lcg {
    uint32_t s;
    float Next() {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
        s = s * 214013u + 2531011u;
        // Bits 16 to 30 give 0..32767, scaled to -1..1 with both ends reachable. The low bits are
        // dropped because they repeat after short periods.
        return float((s >> 16) & 0x7FFF) / 16383.5f - 1.0f;
    }
};

float Osc(Wave w, float phase, Lcg& noise) {
    // Phase counts cycles, not radians; only its fractional part matters, so callers may let it
    // grow.
    const float p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(p * 6.2831853f);
    case Wave::Square: return p < 0.5f ? 0.6f : -0.6f;
    // Rises from -1 at p = 0 to 1 at p = 0.5 and falls back, so the wave joins up where the phase
    // wraps.
    case Wave::Triangle: return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    case Wave::Noise: return noise.Next();
    }
    return 0.0f;
}

}  // namespace

// Twelve notes double the frequency: note 57 gives 440 * 2^-1 = 220 Hz. The float divisor keeps
// single semitones from being truncated away.
float MidiToHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

std::vector<uint8_t> EncodeWav16(const Pcm& pcm) {
    const uint32_t dataBytes = uint32_t(pcm.samples.size() * 2);
    std::vector<uint8_t> o;
    PutTag(o, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data. 100 mono samples
    // give 236.
    Put32(o, 36 + dataBytes);
    PutTag(o, "WAVEfmt ");
    Put32(o, 16);
    Put16(o, 1);  // PCM
    Put16(o, uint16_t(pcm.channels));
    Put32(o, uint32_t(pcm.rate));
    Put32(o, uint32_t(pcm.rate * pcm.channels * 2));
    Put16(o, uint16_t(pcm.channels * 2));
    Put16(o, 16);
    PutTag(o, "data");
    Put32(o, dataBytes);
    // Clamping comes before scaling, or a loud sample would wrap to the opposite sign. -1 becomes
    // -32767, stored as 0x8001.
    for (float s : pcm.samples) Put16(o, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return o;
}

// Appends to *out without clearing it. The error text is set only when the settings are refused,
// before anything is appended.
bool EncodeVorbis(const Pcm& pcm, float quality, std::vector<uint8_t>* out, std::string* error) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, quality) != 0) {
        vorbis_info_clear(&vi);
        *error = "the Vorbis encoder refuses these settings";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "tavril-contentgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x54617672);  // a fixed serial keeps the output reproducible

    auto writePage = [&](const ogg_page& og) {
        out->insert(out->end(), og.header, og.header + og.header_len);
        out->insert(out->end(), og.body, og.body + og.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flush forces out partly filled pages, because Vorbis audio has to begin on a fresh page
    // after the three headers.
    ogg_page og;
    while (ogg_stream_flush(&os, &og) != 0) writePage(og);

    const int frames = pcm.Frames();
    constexpr int kChunk = 1024;
    bool eos = false;
    // Runs until the page marked end of stream is written, not just until the samples run out,
    // since the encoder still holds buffered audio then.
    for (int at = 0; !eos;) {
        const int n = std::min(kChunk, frames - at);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, n);
            // The encoder wants one array per channel, so the interleaved frames are split here.
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < pcm.channels; ++c) buf[c][i] = pcm.samples[size_t(at + i) * pcm.channels + c];
            vorbis_analysis_wrote(&vd, n);
            at += n;
        } else {
            // Writing zero samples tells the encoder that the input has ended; it then marks the
            // last packet.
            vorbis_analysis_wrote(&vd, 0);
        }
        // A chunk may complete no block or several, so everything ready is drained before more
        // samples go in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    writePage(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    // The info structure goes last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return true;
}

Pcm Render(const std::vector<Note>& notes, float seconds, int rate, int channels) {
    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = channels;
    const int frames = int(seconds * float(rate));
    std::vector<float> mono(size_t(std::max(frames, 0)), 0.0f);
    // One generator serves all notes, so reordering noise notes changes their samples.
    Lcg noise{12345};
    for (const Note& n : notes) {
        // A negative start is moved to frame 0 and the note still plays from its attack.
        const int first = std::max(0, int(n.start * float(rate)));
        const int count = int(n.length * float(rate));
        // Short notes spend a quarter of their length on the attack: 0.02 s gives 0.005 s instead
        // of 0.01 s.
        const float attack = std::min(0.01f, n.length / 4.0f);
        for (int i = 0; i < count && first + i < frames; ++i) {
            const float t = float(i) / float(rate);
            // Linear attack, then decay to about 5% (e^-3) at the note's end, with the last 5 ms
            // faded to zero to avoid a click. A zero length never gets here, as its count is 0.
            const float env = std::min(1.0f, t / attack) * std::exp(-3.0f * t / n.length) *
                              std::min(1.0f, (n.length - t) / 0.005f);
            mono[size_t(first + i)] += n.level * env * Osc(n.wave, t * n.frequency, noise);
        }
    }
    pcm.samples.resize(mono.size() * size_t(channels));
    // Overlapping notes can sum past 1; tanh bends them back smoothly (2.0 becomes 0.96) and
    // leaves quiet sums nearly unchanged.
    for (size_t i = 0; i < mono.size(); ++i)
        for (int c = 0; c < channels; ++c) pcm.samples[i * size_t(channels) + size_t(c)] = std::tanh(mono[i]);
    return pcm;
}

Pcm Sweep(float from, float to, float seconds, Wave wave, float level, int rate) {
    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = 1;
    const int frames = int(seconds * float(rate));
    Lcg noise{777};
    float phase = 0.0f;
    for (int i = 0; i < frames; ++i) {
        // The lower bound of 1 avoids dividing by zero when there is a single frame.
        const float k = float(i) / float(std::max(frames - 1, 1));
        // Adding up frequency / rate keeps the wave continuous while the pitch moves.
        phase += (from + (to - from) * k) / float(rate);
        // Rises over the first twentieth and then falls to zero at the last frame, so both ends
        // are silent.
        const float env = std::min(1.0f, k * 20.0f) * (1.0f - k);
        pcm.samples.push_back(level * env * Osc(wave, phase, noise));
    }
    return pcm;
}

Pcm ComposeLoop(unsigned seed, int bars, float bpm, const std::vector<int>& chordRoots, int rate) {
    const float beat = 60.0f / bpm;
    const float seconds = float(bars) * 4.0f * beat;
    std::vector<Note> notes;
    Lcg pick{seed};
    constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};  // pentatonic: no note clashes with the pads
    for (int bar = 0; bar < bars; ++bar) {
        // Roots repeat when there are more bars than chords; with none given every bar uses note
        // 57.
        const int root = chordRoots.empty() ? 57 : chordRoots[size_t(bar) % chordRoots.size()];
        const float t0 = float(bar) * 4.0f * beat;
        notes.push_back({t0, 4.0f * beat, MidiToHz(root - 12), 0.35f, Wave::Triangle});
        for (int third : {0, 4, 7}) notes.push_back({t0, 4.0f * beat, MidiToHz(root + third), 0.08f, Wave::Sine});
        for (int step = 0; step < 8; ++step) {
            if (pick.Next() < -0.4f) continue;  // rests make it a tune, not a scale
            // The factor stays below 4 because Next can return exactly 1: 2 * 3.99 = 7.98 gives
            // index 7, the last in kScale.
            const int degree = int((pick.Next() + 1.0f) * 3.99f);
            notes.push_back({t0 + float(step) * beat / 2.0f, beat / 2.0f * 0.9f,
                             MidiToHz(root + 12 + kScale[degree]), 0.22f, Wave::Sine});
        }
    }
    // The buffer is exactly the bars long and every note ends within its own bar, so nothing rings
    // past the loop point.
    Pcm pcm = Render(notes, seconds, rate, 2);
    return pcm;
}

}  // namespace contentgen
