// Hostile Ogg Vorbis headers: comment lengths past their packet and codebook
// sizes that overflow are refused before the decoder reads them.
#include <cstring>

#include "AudioFixtures.h"
#include "engine/platform/audio/VorbisHeaderCheck.h"
#include "engine/platform/audio/VorbisStream.h"

namespace audiotest {
namespace {

using Packet = Bytes;

void PutU32(Bytes& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// One Ogg page holding whole packets (the decoder does not check the CRC).
Bytes Page(const std::vector<Packet>& packets, uint8_t flags, uint32_t sequence) {
    Bytes table, body;
    for (const Packet& p : packets) {
        for (size_t left = p.size();; left -= 255) {
            table.push_back(static_cast<unsigned char>(std::min<size_t>(left, 255)));
            if (left < 255) break;
        }
        body.insert(body.end(), p.begin(), p.end());
    }
    Bytes page(27, 0);
    std::memcpy(page.data(), "OggS", 4);
    page[5] = flags;
    PutU32(page, 14, 1);  // serial
    PutU32(page, 18, sequence);
    page[26] = static_cast<unsigned char>(table.size());
    page.insert(page.end(), table.begin(), table.end());
    page.insert(page.end(), body.begin(), body.end());
    return page;
}

// The header packets and the audio pages of an encoded file.
struct Split {
    Packet id, comment, setup;
    Bytes audio;
};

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
    BitWriter& Put(uint64_t value, int bits) {
        for (int i = 0; i < bits; ++i, ++bit_) {
            if (bit_ % 8 == 0) bytes_.push_back(0);
            bytes_.back() |= static_cast<unsigned char>(((value >> i) & 1) << (bit_ % 8));
        }
        return *this;
    }
    Packet Bytes() const { return bytes_; }

private:
    Packet bytes_;
    size_t bit_ = 0;
};

int BitsFor(uint32_t n) {
    int bits = 0;
    for (; n; n >>= 1) ++bits;
    return bits;
}

// A setup header of one codebook: all entries one length (ordered), with a
// lookup table of the given type whose values take one bit each.
Packet OneCodebook(uint32_t dimensions, uint32_t entries, int lookupType, uint64_t lookupValues) {
    BitWriter w;
    w.Put(0, 8).Put(0x564342, 24).Put(dimensions, 16).Put(entries, 24).Put(1, 1);
    w.Put(0, 5).Put(entries, BitsFor(entries));
    w.Put(static_cast<uint64_t>(lookupType), 4).Put(0, 32).Put(0x3F800000, 32).Put(0, 4).Put(0, 1);
    for (uint64_t i = 0; i < lookupValues; ++i) w.Put(i & 1, 1);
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
    const size_t countAt = 11 + VendorLength();
    struct Case {
        const char* name;
        Bytes file;
        bool safe;
    };
    const Case cases[] = {
        {"the file rebuilt unchanged", Join(good_), true},
        {"vendor length -1", WithComment(7, 0xFFFFFFFFu), false},
        {"vendor past the packet", WithComment(7, static_cast<uint32_t>(good_.comment.size())), false},
        {"a huge comment count", WithComment(countAt, 0x20000001u), false},
        {"more comments than bytes", WithComment(countAt, static_cast<uint32_t>(good_.comment.size() / 4)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VorbisHeadersAreSafe(c.file, VorbisStream::kMaxArenaBytes), c.safe);
        EXPECT_EQ(Audio().Sound(Audio().LoadSound(c.file))->Loaded(), c.safe);
        EXPECT_EQ(Audio().OpenMusic(c.file) != 0, c.safe);
    }
}

TEST_F(OggHeaders, CodebookSizesAreBoundedBeforeTheDecoderAllocates) {
    constexpr size_t kLimit = 1000;  // bytes in one allocation, for these cases
    struct Case {
        const char* name;
        Packet setup;
        bool safe;
    };
    const Case cases[] = {
        {"table values within the limit", OneCodebook(1, 200, 2, 200), true},  // 200 floats: 800 bytes
        {"table values over the limit", OneCodebook(1, 300, 2, 300), false},
        {"lattice within the limit", OneCodebook(2, 100, 1, 10), true},
        {"lattice expanding over the limit", OneCodebook(2, 300, 1, 17), false},
        {"entries x dimensions overflowing", OneCodebook(65535, 65535, 2, 64), false},
        {"table cut short", OneCodebook(1, 200, 2, 100), false},
    };
    for (const Case& c : cases) EXPECT_EQ(VorbisHeadersAreSafe(WithSetup(c.setup), kLimit), c.safe) << c.name;

    const Bytes overflow = WithSetup(OneCodebook(65535, 65535, 2, 64));
    EXPECT_FALSE(Audio().Sound(Audio().LoadSound(overflow))->Loaded());
    EXPECT_EQ(Audio().OpenMusic(overflow), 0);
}

}  // namespace
}  // namespace audiotest
