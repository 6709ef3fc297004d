/*
 * Builds test audio entirely in memory. A generator makes interleaved float samples, and two
 * encoders turn such samples into complete WAV or Ogg Vorbis files held in a byte vector. The WAV
 * path sizes its output up front and fills in fields by offset, while the Ogg path appends pages
 * as the encoder releases them. A last helper reseals one page of a finished Ogg file after its
 * bytes were edited. No state is kept between calls.
 */
#include "SoundEncoding.h"

#include <vorbis/vorbisenc.h>

#include <cstddef>
#include <cstdint>

#include <algorithm>
#include <cmath>

namespace audiotest {
namespace {

// Little-endian, as RIFF requires: 0x1234 is stored as 34 12. Higher bits of v are dropped, and
// both bytes must already exist in out.
void PutU16(Bytes& out, size_t at, uint32_t v) {
    out[at] = static_cast<unsigned char>(v);
    out[at + 1] = static_cast<unsigned char>(v >> 8);
}

void PutU32(Bytes& out, size_t at, uint32_t v) {
    PutU16(out, at, v & 0xFFFF);
    PutU16(out, at + 2, v >> 16);
}

void AppendPage(Bytes& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<float> Tone(int frames, int channels, float amplitude, float hz) {
    std::vector<float> samples(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        // The phase steps at kRate whatever rate the file later declares, so a 441 Hz tone written
        // as 22050 Hz plays at 220.5 Hz.
        const float v = amplitude * std::sin(2.0f * 3.14159265358979f * hz * static_cast<float>(i) / kRate);
        for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(i) * channels + c] = v;
    }
    return samples;
}

Bytes EncodeWav(const std::vector<float>& samples, int channels, int bits, int rate) {
    const size_t dataBytes = samples.size() * static_cast<size_t>(bits / 8);
    Bytes out(44 + dataBytes);
    std::copy_n("RIFF", 4, out.begin());
    // The RIFF size leaves out its own 8-byte preamble: 44 - 8 = 36, plus the samples.
    PutU32(out, 4, static_cast<uint32_t>(36 + dataBytes));
    std::copy_n("WAVEfmt ", 8, out.begin() + 8);
    PutU32(out, 16, 16);
    PutU16(out, 20, 1);
    PutU16(out, 22, static_cast<uint32_t>(channels));
    PutU32(out, 24, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo 16-bit gives 176400 and 4.
    PutU32(out, 28, static_cast<uint32_t>(rate * channels * bits / 8));
    PutU16(out, 32, static_cast<uint32_t>(channels * bits / 8));
    PutU16(out, 34, static_cast<uint32_t>(bits));
    std::copy_n("data", 4, out.begin() + 36);
    PutU32(out, 40, static_cast<uint32_t>(dataBytes));
    size_t at = 44;
    for (float s : samples) {
        const float v = std::clamp(s, -1.0f, 1.0f);
        if (bits == 8) {
            // 8-bit WAV is unsigned around 128, so -1, 0 and 1 become 1, 128 and 255.
            out[at++] = static_cast<unsigned char>(std::lround(128.0f + v * 127.0f));
        } else {
            PutU16(out, at, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0f))));
            at += 2;
        }
    }
    return out;
}

Bytes EncodeOgg(const std::vector<float>& samples, int channels, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.6f) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    Bytes out;
    ogg_page page;
    ogg_packet header, commentHeader, codeHeader;
    // The three headers must enter the stream in this order. The flush that follows closes their
    // last page, because Vorbis audio has to begin on a fresh one.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    const size_t frames = samples.size() / static_cast<size_t>(channels);
    size_t done = 0;
    bool end = false;
    while (!end) {
        // 20000 frames go in as 19 blocks of 1024 and one of 544; the next pass gets 0, which
        // tells the encoder that the input has ended.
        const size_t n = std::min<size_t>(1024, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(done + i) * channels + c];
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        // One write may complete no block or several, so both the blocks and their packets are
        // drained before more input is given.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    AppendPage(out, page);
                    if (ogg_page_eos(&page)) end = true;
                }
            }
        }
        if (n == 0) end = true;
    }
    while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

    // Torn down in reverse order of setup, since the block refers to dsp and dsp refers to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

void FixOggPageCrc(Bytes& file, size_t at) {
    // Byte 26 holds the segment count and the table after it the segment lengths: 255, 255, 10
    // means a 30-byte header and a 520-byte body.
    const size_t segments = file[at + 26];
    size_t body = 0;
    for (size_t s = 0; s < segments; ++s) body += file[at + 27 + s];
    ogg_page page{file.data() + at, static_cast<long>(27 + segments), file.data() + at + 27 + segments,
                  static_cast<long>(body)};
    ogg_page_checksum_set(&page);
}

}  // namespace audiotest
