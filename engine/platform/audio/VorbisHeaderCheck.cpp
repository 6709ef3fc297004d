#include "engine/platform/audio/VorbisHeaderCheck.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

bool IsHeader(const ogg_packet& packet, unsigned char type) {
    return packet.bytes >= 7 && packet.packet[0] == type && std::memcmp(packet.packet + 1, "vorbis", 6) == 0;
}

// Least significant bit first, as Vorbis packs its setup header.
class BitReader {
public:
    explicit BitReader(std::span<const unsigned char> packet, size_t startByte)
        : packet_(packet), bit_(startByte * 8) {}
    // Past the end of the packet: 0, and the reader is marked overrun.
    uint32_t Bits(int n) {
        uint32_t value = 0;
        for (int i = 0; i < n; ++i, ++bit_) {
            if (bit_ >= packet_.size() * 8) {
                overrun_ = true;
                return 0;
            }
            value |= static_cast<uint32_t>((packet_[bit_ / 8] >> (bit_ % 8)) & 1) << i;
        }
        return value;
    }
    bool Skip(uint64_t bits) {
        if (bits > packet_.size() * 8 - bit_) {
            overrun_ = true;
            return false;
        }
        bit_ += static_cast<size_t>(bits);
        return true;
    }
    bool Overrun() const { return overrun_; }

private:
    std::span<const unsigned char> packet_;
    size_t bit_;
    bool overrun_ = false;
};

int BitsFor(uint32_t n) {
    int bits = 0;
    for (; n; n >>= 1) ++bits;
    return bits;
}

// The greatest r with r^dimensions <= entries: a lattice codebook's count of
// values, exactly.
uint64_t LatticeValues(uint32_t entries, uint32_t dimensions) {
    auto fits = [&](uint64_t r) {
        uint64_t power = 1;
        for (uint32_t i = 0; i < dimensions; ++i) {
            power *= r;
            if (power > entries) return false;
        }
        return true;
    };
    uint64_t low = 0, high = uint64_t{entries} + 1;  // fits(low), !fits(high)
    if (dimensions == 0) return 0;
    while (high - low > 1) {
        const uint64_t mid = low + (high - low) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

// What the decoder allocates per codebook: the code lengths (a byte each),
// the quantised values (a long each), and for each used entry its decode
// tables (codeword, list entry, sort index, decode index and length: 17
// bytes) plus, with a lookup table, its vector of floats.
constexpr uint64_t kBytesPerEntry = 1, kBytesPerValue = 8, kBytesPerUsedEntry = 17, kBytesPerFloat = 4;

}  // namespace

std::optional<size_t> CodebookBytes(std::span<const unsigned char> setup) {
    if (setup.size() < 7 || setup[0] != 5 || std::memcmp(setup.data() + 1, "vorbis", 6) != 0) return std::nullopt;
    BitReader in(setup, 7);
    uint64_t total = 0;
    const int codebooks = static_cast<int>(in.Bits(8)) + 1;
    for (int book = 0; book < codebooks; ++book) {
        if (in.Bits(24) != 0x564342) return std::nullopt;
        const uint32_t dimensions = in.Bits(16);
        const uint32_t entries = in.Bits(24);
        // The decoder's own limit on the two together.
        if (BitsFor(dimensions) + BitsFor(entries) > 24) return std::nullopt;

        uint64_t used = 0;
        if (in.Bits(1)) {  // ordered: runs of entries of one length
            uint32_t length = in.Bits(5) + 1;
            for (uint32_t entry = 0; entry < entries && !in.Overrun(); ++length) {
                const uint32_t n = in.Bits(BitsFor(entries - entry));
                if (length > 32 || n > entries - entry) return std::nullopt;
                entry += n;
            }
            used = entries;
        } else {
            const bool sparse = in.Bits(1) != 0;
            for (uint32_t entry = 0; entry < entries && !in.Overrun(); ++entry) {
                if (sparse && in.Bits(1) == 0) continue;
                in.Bits(5);
                ++used;
            }
        }
        if (in.Overrun()) return std::nullopt;
        total += uint64_t{entries} * kBytesPerEntry + used * kBytesPerUsedEntry;

        const uint32_t lookupType = in.Bits(4);
        if (lookupType > 2) return std::nullopt;
        if (lookupType == 0) continue;
        in.Bits(32);  // minimum value
        in.Bits(32);  // delta value
        const uint32_t valueBits = in.Bits(4) + 1;
        in.Bits(1);  // sequence flag
        const uint64_t values =
            lookupType == 1 ? LatticeValues(entries, dimensions) : uint64_t{entries} * dimensions;
        if (!in.Skip(values * valueBits)) return std::nullopt;
        total += values * kBytesPerValue + used * dimensions * kBytesPerFloat;
    }
    if (in.Overrun()) return std::nullopt;
    return static_cast<size_t>(total);
}

namespace {

// The framing library's reading state over one file, fed in pieces.
class PageReader {
public:
    explicit PageReader(std::span<const unsigned char> file) : file_(file) { ogg_sync_init(&sync_); }
    ~PageReader() { ogg_sync_clear(&sync_); }
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    // The next page and the file offset it starts at; false at the end.
    bool Next(ogg_page* page, size_t* at) {
        for (;;) {
            const long n = ogg_sync_pageseek(&sync_, page);
            if (n > 0) {
                *at = consumed_;
                consumed_ += static_cast<size_t>(n);
                return true;
            }
            if (n < 0) {
                consumed_ += static_cast<size_t>(-n);  // bytes that are not a page
                continue;
            }
            if (fed_ == file_.size()) return false;
            const size_t piece = std::min(file_.size() - fed_, kPiece);
            char* buffer = ogg_sync_buffer(&sync_, static_cast<long>(piece));
            if (!buffer) return false;
            std::memcpy(buffer, file_.data() + fed_, piece);
            ogg_sync_wrote(&sync_, static_cast<long>(piece));
            fed_ += piece;
        }
    }

private:
    static constexpr size_t kPiece = size_t{64} << 10;
    std::span<const unsigned char> file_;
    ogg_sync_state sync_;
    size_t fed_ = 0;
    size_t consumed_ = 0;
};

class Stream {
public:
    explicit Stream(int serial) { ogg_stream_init(&state_, serial); }
    ~Stream() { ogg_stream_clear(&state_); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ogg_stream_state* State() { return &state_; }

private:
    ogg_stream_state state_;
};

}  // namespace

std::optional<std::span<const unsigned char>> FirstVorbisStream(std::span<const unsigned char> file,
                                                                size_t maxCodebookBytes) {
    PageReader pages(file);
    ogg_page page;
    size_t at = 0;
    if (!pages.Next(&page, &at) || !ogg_page_bos(&page)) return std::nullopt;
    const int serial = ogg_page_serialno(&page);
    Stream stream(serial);

    // The three headers, from the pages of the first stream.
    int headers = 0;
    for (bool more = true; headers < 3; more = pages.Next(&page, &at)) {
        if (!more) return std::nullopt;
        if (ogg_page_serialno(&page) != serial) continue;
        if (ogg_stream_pagein(stream.State(), &page) != 0) return std::nullopt;
        ogg_packet packet;
        while (headers < 3) {
            const int got = ogg_stream_packetout(stream.State(), &packet);
            if (got == 0) break;
            if (got < 0 || !IsHeader(packet, static_cast<unsigned char>(2 * headers + 1))) return std::nullopt;
            if (headers == 2) {
                const auto bytes = CodebookBytes({packet.packet, static_cast<size_t>(packet.bytes)});
                if (!bytes || *bytes > maxCodebookBytes) return std::nullopt;
            }
            ++headers;
        }
        if (ogg_page_eos(&page) && headers < 3) return std::nullopt;
    }

    // The stream ends with its last page, or where the next link begins.
    auto pageEnd = [&] { return at + static_cast<size_t>(page.header_len + page.body_len); };
    size_t end = file.size();
    if (ogg_page_eos(&page)) {
        end = pageEnd();
    } else {
        while (pages.Next(&page, &at)) {
            if (ogg_page_bos(&page)) {
                end = at;
                break;
            }
            if (ogg_page_serialno(&page) == serial && ogg_page_eos(&page)) {
                end = pageEnd();
                break;
            }
        }
    }
    return file.first(end);
}
