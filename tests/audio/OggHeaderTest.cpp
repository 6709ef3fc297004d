// Hostile Ogg Vorbis headers: comment lengths past their packet and codebook
// sizes that overflow give a silent sound and no music, without a large
// allocation.
#include <AL/al.h>

#include <cstring>

#include "AudioFixtures.h"
#include "engine/platform/audio/VorbisHeaderCheck.h"
#include "engine/platform/audio/VorbisStream.h"
#include "support/LargestAllocation.h"

namespace audiotest {
namespace {

using Packet = Bytes;

// Writes little-endian over four bytes that must already exist, so the size of the packet does not
// change. 0x20000001 becomes 01 00 00 20.
void PutU32(Bytes& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// One Ogg page holding whole packets, with its CRC right, so that only the
// packets are hostile.
Bytes Page(const std::vector<Packet>& packets, uint8_t flags, uint32_t sequence) {
    Bytes table, body;
    for (const Packet& p : packets) {
        // Lacing: a packet is a run of 255s closed by a smaller value. 600 bytes give 255, 255,
        // 90; 510 give 255, 255, 0, as the closing zero is what ends a packet whose size is a
        // multiple of 255.
        for (size_t left = p.size();; left -= 255) {
            table.push_back(static_cast<unsigned char>(std::min<size_t>(left, 255)));
            if (left < 255) break;
        }
        body.insert(body.end(), p.begin(), p.end());
    }
    Bytes page(27, 0);
    page.reserve(27 + table.size() + body.size());
    std::memcpy(page.data(), "OggS", 4);
    page[5] = flags;
    PutU32(page, 14, 1);  // serial
    PutU32(page, 18, sequence);
    // The count is one byte, so the packets of a page may need at most 255 lacing values.
    page[26] = static_cast<unsigned char>(table.size());
    page.insert(page.end(), table.begin(), table.end());
    page.insert(page.end(), body.begin(), body.end());
    // The checksum covers header, table and body, so it is worked out last.
    FixOggPageCrc(page, 0);
    return page;
}

// The header packets and the audio pages of an encoded file.
struct Split {
    Packet id, comment, setup;
    Bytes audio;
};

// Walks page by page and joins segments until three packets are complete. A packet may run over
// into the next page, since current outlives the pass over one page. The file must be whole and
// hold all three headers. Vorbis starts its audio on a fresh page, so what follows the third
// packet's page can be copied as it is.
Split SplitFile(const Bytes& file) {
    Split split;
    std::vector<Packet> packets;
    Packet current;
    size_t pos = 0;
    while (packets.size() < 3) {
        const size_t segments = file[pos + 26];
        size_t body = pos + 27 + segments;
        for (size_t s = 0; s < segments; ++s) {
            const size_t n = file[pos + 27 + s];
            current.insert(current.end(), file.begin() + body, file.begin() + body + n);
            body += n;
            if (n < 255) packets.push_back(std::exchange(current, {}));
        }
        pos = body;
    }
    split.id = packets[0];
    split.comment = packets[1];
    split.setup = packets[2];
    split.audio.assign(file.begin() + pos, file.end());
    return split;
}

// The identification header stands alone on the first page, whose flag 2 marks the start of the
// stream. The audio pages keep their own page headers.
Bytes Join(const Split& s) {
    Bytes file = Page({s.id}, 2, 0);
    const Bytes headers = Page({s.comment, s.setup}, 0, 1);
    file.insert(file.end(), headers.begin(), headers.end());
    file.insert(file.end(), s.audio.begin(), s.audio.end());
    return file;
}

// Least significant bit first, as Vorbis packs its setup header.
class BitWriter {
public:
    BitWriter() : bytes_{5, 'v', 'o', 'r', 'b', 'i', 's'} {}
    // Fills each byte from the bottom. Put(5, 3) and then Put(1, 1) give 101 in bits 0 to 2 and 1
    // in bit 3, a byte of 13. A zero byte is added before every eighth bit; the seven-byte prefix
    // is not counted in bit_.
    BitWriter& Put(uint64_t value, int bits) {
        for (int i = 0; i < bits; ++i, ++bit_) {
            if (bit_ % 8 == 0) bytes_.push_back(0);
            bytes_.back() |= static_cast<unsigned char>(((value >> i) & 1) << (bit_ % 8));
        }
        return *this;
    }
    // Inside the class the name Bytes means this method; the type goes by Packet.
    Packet Bytes() const { return bytes_; }

private:
    Packet bytes_;
    size_t bit_ = 0;
};

// The number of bits up to the highest one set: 0 for 0, 8 for 200, 10 for 1,000. Vorbis sizes its
// run lengths this way.
int BitsFor(uint32_t n) {
    int bits = 0;
    for (; n; n >>= 1) ++bits;
    return bits;
}

// A setup header of codebooks, each with all entries one length (ordered)
// and a lookup table of the given type whose values take one bit each.
Packet Codebooks(int books, uint32_t dimensions, uint32_t entries, int lookupType, uint64_t lookupValues) {
    BitWriter w;
    // The count is stored less one, so 256 books fit in eight bits.
    w.Put(static_cast<uint64_t>(books - 1), 8);
    for (int b = 0; b < books; ++b) {
        w.Put(0x564342, 24).Put(dimensions, 16).Put(entries, 24).Put(1, 1);
        // The starting length less one, then a single run over all entries.
        w.Put(0, 5).Put(entries, BitsFor(entries));
        w.Put(static_cast<uint64_t>(lookupType), 4);
        if (lookupType == 0) continue;
        // The 4-bit field is the width of a value less one, so 0 stands for one bit.
        w.Put(0, 32).Put(0x3F800000, 32).Put(0, 4).Put(0, 1);
        for (uint64_t i = 0; i < lookupValues; ++i) w.Put(i & 1, 1);
    }
    return w.Bytes();
}

Packet OneCodebook(uint32_t dimensions, uint32_t entries, int lookupType, uint64_t lookupValues) {
    return Codebooks(1, dimensions, entries, lookupType, lookupValues);
}

// Codebooks of 8 Mi - 1 entries in a few bytes each: runs of one entry
// at each length from 1 to 22, the rest at length 23.
Packet HugeCodebooks(int books) {
    constexpr uint32_t kEntries = (1u << 23) - 1;
    BitWriter w;
    w.Put(static_cast<uint64_t>(books - 1), 8);
    for (int b = 0; b < books; ++b) {
        w.Put(0x564342, 24).Put(1, 16).Put(kEntries, 24).Put(1, 1).Put(0, 5);
        uint32_t done = 0;
        for (int length = 1; length <= 23; ++length) {
            const uint32_t n = length < 23 ? 1 : kEntries - done;
            // The field is as wide as the number of entries left needs, 23 bits in every run here.
            // A book comes to 603 bits, about 75 bytes.
            w.Put(n, BitsFor(kEntries - done));
            done += n;
        }
        w.Put(0, 4);
    }
    return w.Bytes();
}

class OggHeaders : public AudioTest {
protected:
    void SetUp() override {
        OpenAudio();
        good_ = SplitFile(MakeOgg(Tone(8000, 2, 0.5f), 2));
    }
    // The good file with its comment header changed at `at`.
    Bytes WithComment(size_t at, uint32_t value) const {
        Split s = good_;
        PutU32(s.comment, at, value);
        return Join(s);
    }
    Bytes WithSetup(Packet setup) const {
        Split s = good_;
        s.setup = std::move(setup);
        return Join(s);
    }
    uint32_t VendorLength() const {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(good_.comment[7 + i]) << (8 * i);
        return v;
    }
    Split good_;
};

TEST_F(OggHeaders, CommentLengthsMustLieInsideTheirPacket) {
    // Seven bytes of packet type and name, four of vendor length, then the vendor string; the
    // comment count follows.
    const size_t countAt = 11 + VendorLength();
    struct Case {
        const char* name;
        Bytes file;
        bool safe;
    };
    // In the last case each comment needs at least its own four-byte length, so size / 4 of them
    // cannot fit after the vendor string.
    const Case cases[] = {
        {"the file rebuilt unchanged", Join(good_), true},
        {"vendor length -1", WithComment(7, 0xFFFFFFFFu), false},
        {"vendor past the packet", WithComment(7, static_cast<uint32_t>(good_.comment.size())), false},
        {"a huge comment count", WithComment(countAt, 0x20000001u), false},
        {"more comments than bytes", WithComment(countAt, static_cast<uint32_t>(good_.comment.size() / 4)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sound that fails to decode still takes a handle, so its state can be asked; music
        // answers with 0.
        EXPECT_EQ(Audio().Sound(Audio().LoadSound(c.file))->Loaded(), c.safe);
        EXPECT_EQ(Audio().OpenMusic(c.file) != 0, c.safe);
    }
}

TEST_F(OggHeaders, CodebookSizesAreBoundedBeforeTheDecoderAllocates) {
    // Per used entry 17 bytes of decode tables and one of length, per
    // quantised value 8, per vector element a float.
    struct Case {
        const char* name;
        Packet setup;
        std::optional<size_t> bytes;
    };
    // The first case is 200 x 18 + 1,600 + 800 = 6,000 bytes. A lattice (type 1) stores the
    // largest r whose power of dimensions does not exceed entries: 10 for 100 pairs, and 4 for 600
    // fours, as 5 to the fourth is 625. The overflow case has 4,294,836,225 elements, which fit 32
    // bits until multiplied by the size of a float.
    const Case cases[] = {
        {"a table of 200 values", OneCodebook(1, 200, 2, 200), 200 * (1 + 17) + 200 * 8 + 200 * 4},
        {"a lattice of 10 values for 100 pairs", OneCodebook(2, 100, 1, 10), 100 * (1 + 17) + 10 * 8 + 100 * 2 * 4},
        {"a lattice of 4 values for 600 fours", OneCodebook(4, 600, 1, 4), 600 * (1 + 17) + 4 * 8 + 600 * 4 * 4},
        {"no lookup, three books", Codebooks(3, 1, 1000, 0, 0), 3 * 1000 * (1 + 17)},
        {"entries x dimensions overflowing", OneCodebook(65535, 65535, 2, 64), std::nullopt},
        {"table cut short", OneCodebook(1, 200, 2, 100), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CodebookBytes(c.setup), c.bytes);
    }
    // What encoders write is far inside the limit.
    for (int channels : {1, 2}) {
        const auto setup = SplitFile(MakeOgg(Tone(8000, channels, 0.5f), channels)).setup;
        const auto bytes = CodebookBytes(setup);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_LT(*bytes, VorbisStream::kMaxCodebookBytes / 16) << channels << " channels";
    }

    // 256 such books claim 2 GiB of tables in 20 KB; the decoder never sees them.
    const Bytes huge = WithSetup(HugeCodebooks(256));
    ASSERT_LT(huge.size(), 32000u);
    int sound = 0, music = 0;
    const auto largest = test::LargestAllocationDuring([&] {
        sound = Audio().LoadSound(huge);
        music = Audio().OpenMusic(huge);
    });
    EXPECT_FALSE(Audio().Sound(sound)->Loaded());
    EXPECT_EQ(music, 0);
    // The size is checked if a measurement came back.
    if (largest) {
        EXPECT_LT(*largest, size_t{1} << 20);
    }
    const Bytes overflow = WithSetup(OneCodebook(65535, 65535, 2, 64));
    EXPECT_FALSE(Audio().Sound(Audio().LoadSound(overflow))->Loaded());
    EXPECT_EQ(Audio().OpenMusic(overflow), 0);
}

TEST_F(OggHeaders, OnlyTheFirstLinkOfAChainedFileIsDecoded) {
    const Bytes first = MakeOgg(Tone(6000, 1, 0.5f), 1);
    Bytes chained = first;
    // The second link is stereo and five times as long, so decoding it too would show in the
    // channel count or in the buffer size.
    const Bytes second = MakeOgg(Tone(30000, 2, 0.5f), 2);
    chained.insert(chained.end(), second.begin(), second.end());
    const auto stream = FirstVorbisStream(chained, VorbisStream::kMaxCodebookBytes);
    ASSERT_TRUE(stream.has_value());
    EXPECT_EQ(stream->size(), first.size());

    const int alone = Audio().LoadSound(first), both = Audio().LoadSound(chained);
    ASSERT_TRUE(Audio().Sound(both)->Loaded());
    EXPECT_EQ(Audio().Sound(both)->Format().channels, 1);
    ALint aloneBytes = 0, bothBytes = 0;
    alGetBufferi(Audio().Sound(alone)->Buffer().Id(), AL_SIZE, &aloneBytes);
    alGetBufferi(Audio().Sound(both)->Buffer().Id(), AL_SIZE, &bothBytes);
    EXPECT_EQ(bothBytes, aloneBytes);
}

}  // namespace
}  // namespace audiotest
