#include "engine/platform/audio/VorbisHeaderCheck.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using Packet = std::vector<unsigned char>;

// The first three packets, read as the decoder reads them: segments of
// consecutive pages from the start of the file, a segment under 255 bytes
// ending a packet. Nothing when the file ends first or a page is malformed.
std::optional<std::vector<Packet>> HeaderPackets(std::span<const unsigned char> file) {
    std::vector<Packet> packets;
    Packet current;
    size_t pos = 0;
    while (packets.size() < 3) {
        if (file.size() < pos + 27 || std::memcmp(file.data() + pos, "OggS", 4) != 0 || file[pos + 4] != 0)
            return std::nullopt;
        const size_t segments = file[pos + 26];
        if (segments == 0) return std::nullopt;  // the decoder misreads an empty page
        size_t body = pos + 27 + segments;
        if (body > file.size()) return std::nullopt;
        for (size_t s = 0; s < segments && packets.size() < 3; ++s) {
            const size_t length = file[pos + 27 + s];
            if (body + length > file.size()) return std::nullopt;
            current.insert(current.end(), file.begin() + static_cast<ptrdiff_t>(body),
                           file.begin() + static_cast<ptrdiff_t>(body + length));
            body += length;
            if (length < 255) {
                packets.push_back(std::move(current));
                current.clear();
            }
        }
        pos = body;
    }
    return packets;
}

bool IsHeader(const Packet& packet, unsigned char type) {
    return packet.size() >= 7 && packet[0] == type && std::memcmp(packet.data() + 1, "vorbis", 6) == 0;
}

uint32_t U32At(const Packet& p, size_t at) {
    return static_cast<uint32_t>(p[at]) | static_cast<uint32_t>(p[at + 1]) << 8 |
           static_cast<uint32_t>(p[at + 2]) << 16 | static_cast<uint32_t>(p[at + 3]) << 24;
}

// Every length the comment header gives must lie inside the packet.
bool CommentsFit(const Packet& packet) {
    if (!IsHeader(packet, 3)) return false;
    size_t at = 7;
    auto take = [&](uint64_t bytes) {
        if (bytes > packet.size() - at) return false;
        at += static_cast<size_t>(bytes);
        return true;
    };
    if (packet.size() - at < 4) return false;
    const uint32_t vendor = U32At(packet, at);
    if (!take(4) || !take(vendor) || packet.size() - at < 4) return false;
    const uint32_t count = U32At(packet, at);
    if (!take(4) || uint64_t{count} * 4 > packet.size() - at) return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (packet.size() - at < 4) return false;
        const uint32_t length = U32At(packet, at);
        if (!take(4) || !take(length)) return false;
    }
    return true;
}

// Least significant bit first, as Vorbis packs its setup header.
class BitReader {
public:
    explicit BitReader(const Packet& packet, size_t startByte) : packet_(packet), bit_(startByte * 8) {}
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
    const Packet& packet_;
    size_t bit_;
    bool overrun_ = false;
};

int BitsFor(uint32_t n) {
    int bits = 0;
    while (n) {
        ++bits;
        n >>= 1;
    }
    return bits;
}

// A double to int as the x86-64 conversion instruction gives it (out of
// range and NaN: INT_MIN), which is what the decoder's own casts do.
int TruncateLikeX86(double d) {
    if (!(d >= static_cast<double>(INT_MIN) && d < 2147483648.0)) return INT_MIN;
    return static_cast<int>(d);
}

// The decoder's count of lookup values for a type-1 codebook, in its own
// float arithmetic, so that the bits it reads next are the bits read here.
int Lookup1Values(int entries, int dimensions) {
    const float logOf = static_cast<float>(std::log(static_cast<double>(static_cast<float>(entries))));
    int r = TruncateLikeX86(std::floor(std::exp(static_cast<double>(logOf / static_cast<float>(dimensions)))));
    if (TruncateLikeX86(std::floor(std::pow(static_cast<double>(static_cast<float>(r) + 1), dimensions))) <= entries)
        ++r;
    if (std::pow(static_cast<double>(static_cast<float>(r) + 1), dimensions) <= entries) return -1;
    if (TruncateLikeX86(std::floor(std::pow(static_cast<double>(static_cast<float>(r)), dimensions))) > entries)
        return -1;
    return r;
}

bool CodebooksFit(const Packet& packet, size_t maxAllocation) {
    if (!IsHeader(packet, 5)) return false;
    BitReader in(packet, 7);
    const int codebooks = static_cast<int>(in.Bits(8)) + 1;
    for (int book = 0; book < codebooks; ++book) {
        if (in.Bits(24) != 0x564342) return false;
        const uint32_t dimensions = in.Bits(16);
        const uint32_t entries = in.Bits(24);
        const bool ordered = in.Bits(1) != 0;
        bool sparse = ordered ? false : in.Bits(1) != 0;
        if (dimensions == 0 && entries != 0) return false;

        uint32_t present = 0;
        if (ordered) {
            uint32_t length = in.Bits(5) + 1;
            for (uint32_t entry = 0; entry < entries && !in.Overrun(); ++length) {
                const uint32_t n = in.Bits(BitsFor(entries - entry));
                if (length >= 32 || n > entries - entry) return false;
                entry += n;
            }
            present = entries;
        } else {
            for (uint32_t entry = 0; entry < entries && !in.Overrun(); ++entry) {
                if (sparse && in.Bits(1) == 0) continue;
                if (in.Bits(5) + 1 == 32) return false;
                ++present;
            }
        }
        if (in.Overrun()) return false;
        if (sparse && present >= entries >> 2) sparse = false;  // the decoder expands such books

        const uint32_t lookupType = in.Bits(4);
        if (lookupType > 2) return false;
        if (lookupType == 0) continue;
        in.Bits(32);  // minimum value
        in.Bits(32);  // delta value
        const uint32_t valueBits = in.Bits(4) + 1;
        in.Bits(1);  // sequence flag
        uint64_t lookupValues = 0;
        uint64_t multiplicands = 0;
        if (lookupType == 1) {
            if (dimensions == 0) return false;
            const int values = Lookup1Values(static_cast<int>(entries), static_cast<int>(dimensions));
            if (values < 0) return false;
            lookupValues = static_cast<uint64_t>(values);
            multiplicands = uint64_t{sparse ? present : entries} * dimensions;
        } else {
            lookupValues = uint64_t{entries} * dimensions;
            multiplicands = lookupValues;
        }
        if (lookupValues == 0) return false;
        if (lookupValues * sizeof(uint16_t) > maxAllocation || multiplicands * sizeof(float) > maxAllocation)
            return false;
        if (!in.Skip(lookupValues * valueBits)) return false;
    }
    return !in.Overrun();
}

}  // namespace

bool VorbisHeadersAreSafe(std::span<const unsigned char> file, size_t maxAllocation) {
    const auto packets = HeaderPackets(file);
    if (!packets) return false;
    return IsHeader((*packets)[0], 1) && CommentsFit((*packets)[1]) && CodebooksFit((*packets)[2], maxAllocation);
}
