// Pictures made to hurt the loader: forged sizes, undefined tables, bad
// checksums, files cut short. Each gives no texture, quickly, without a
// large allocation (watched where the build has a sanitizer).
#include <time.h>

#include <string>

#include "ImageBytes.h"
#include "RenderFixture.h"
#include "engine/platform/render/PictureBudget.h"
#include "support/LargestAllocation.h"

namespace {

using test::PictureBytes;

PictureBytes Noise(size_t bytes, int channels) {
    std::vector<uint8_t> s(bytes);
    uint32_t v = 12345;
    for (size_t i = 0; i < s.size(); ++i) {
        v = v * 1103515245u + 12345u;
        s[i] = static_cast<uint8_t>(((v >> 16) & 0x3F) + 64 * (i % static_cast<size_t>(channels)));
    }
    return s;
}

PictureBytes Jpeg(int w, int h, bool progressive, bool grey = false, int quality = 75) {
    test::JpegLayout layout;
    layout.width = w;
    layout.height = h;
    layout.grey = grey;
    layout.progressive = progressive;
    layout.quality = quality;
    const int channels = grey ? 1 : 3;
    return test::EncodeJpeg(layout, Noise(static_cast<size_t>(w) * h * channels, channels));
}

PictureBytes Png(int w, int h) {
    return MakePng(w, h, [](int x, int y) { return 0xFF000000u | static_cast<uint32_t>(x * 31 + y * 17) * 2654435761u >> 8; });
}

// Offsets of each JPEG marker segment of one kind (the 0xFF of the marker).
std::vector<size_t> Segments(const PictureBytes& jpeg, uint8_t marker) {
    std::vector<size_t> found;
    for (size_t at = 2; at + 4 <= jpeg.size();) {
        if (jpeg[at] != 0xFF) break;
        const uint8_t kind = jpeg[at + 1];
        const size_t length = static_cast<size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3];
        if (kind == marker) found.push_back(at);
        if (kind == 0xDA) {  // entropy data follows: skip to the next marker that is not stuffing or a restart
            size_t end = at + 2 + length;
            while (end + 1 < jpeg.size() && !(jpeg[end] == 0xFF && jpeg[end + 1] != 0 && (jpeg[end + 1] & 0xF8) != 0xD0))
                ++end;
            at = end;
        } else {
            at += 2 + length;
        }
    }
    return found;
}

// A JPEG whose frame header claims w x h.
PictureBytes ClaimingSize(PictureBytes jpeg, uint16_t w, uint16_t h) {
    for (uint8_t sof : {0xC0, 0xC2}) {
        for (size_t at : Segments(jpeg, sof)) {
            jpeg[at + 5] = static_cast<uint8_t>(h >> 8);
            jpeg[at + 6] = static_cast<uint8_t>(h);
            jpeg[at + 7] = static_cast<uint8_t>(w >> 8);
            jpeg[at + 8] = static_cast<uint8_t>(w);
        }
    }
    return jpeg;
}

// Every scan names Huffman tables 3, which no segment defines.
PictureBytes ScansNamingTable3(PictureBytes jpeg) {
    for (size_t at : Segments(jpeg, 0xDA)) {
        const int components = jpeg[at + 4];
        for (int c = 0; c < components; ++c) jpeg[at + 6 + 2 * static_cast<size_t>(c)] = 0x33;
    }
    return jpeg;
}

PictureBytes WithoutSegments(const PictureBytes& jpeg, uint8_t marker) {
    PictureBytes out = jpeg;
    const auto found = Segments(jpeg, marker);
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const size_t length = static_cast<size_t>(jpeg[*it + 2]) << 8 | jpeg[*it + 3];
        out.erase(out.begin() + static_cast<ptrdiff_t>(*it), out.begin() + static_cast<ptrdiff_t>(*it + 2 + length));
    }
    return out;
}

PictureBytes Cut(const PictureBytes& b, size_t n) { return PictureBytes(b.begin(), b.begin() + static_cast<ptrdiff_t>(n)); }

size_t ChunkAt(const PictureBytes& png, const char* type) {
    for (const auto& c : test::PngChunks(png))
        if (c.type == type) return c.at;
    return 0;
}

// A bit flipped in the chunk's data, its CRC left as it was.
PictureBytes FlippedInChunk(PictureBytes png, const char* type, size_t offset) {
    png[ChunkAt(png, type) + 8 + offset] ^= 0x10;
    return png;
}

// The zlib checksum at the end of the last data chunk spoilt, the chunk's
// CRC made right again: only the compressed stream is damaged.
PictureBytes WithBadZlibChecksum(PictureBytes png) {
    test::PngChunk last;
    for (const auto& c : test::PngChunks(png))
        if (c.type == "IDAT") last = c;
    png[last.at + 8 + last.length - 1] ^= 0x01;
    test::FixPngCrc(png, last.at);
    return png;
}

// The data chunk's length field claims 1 GiB; the rest of the file as it was.
PictureBytes ClaimingHugeDataChunk(PictureBytes png) {
    test::PutBigEndian(png, ChunkAt(png, "IDAT"), 1u << 30);
    return png;
}

struct Case {
    std::string name;
    PictureBytes bytes;
};

// Processor time, not wall time: the whole test command runs many test
// programs at once, and waiting for a core is not the loader's cost.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

TEST_F(HeadlessRender, HostilePicturesGiveNoTextureQuicklyAndAllocateLittle) {
    Open();
    Rec().SetMaxTextureSize(16384);  // only the picture budget stands in the way
    const PictureBytes png = Png(64, 64);
    const PictureBytes baseline = Jpeg(64, 64, false), progressive = Jpeg(64, 64, true);
    const PictureBytes small = Jpeg(16, 16, false, false, 30), smallProgressive = Jpeg(16, 16, true, false, 30);
    const PictureBytes greyProgressive = Jpeg(64, 64, true, true);

    std::vector<Case> cases = {
        {"progressive jpeg whose scans name an undefined Huffman table", ScansNamingTable3(progressive)},
        {"progressive jpeg without its Huffman tables", WithoutSegments(progressive, 0xC4)},
        {"jpeg of a few hundred bytes claiming 16384 x 16384", ClaimingSize(small, 16384, 16384)},
        {"progressive jpeg claiming 16384 x 16384", ClaimingSize(smallProgressive, 16384, 16384)},
        {"jpeg claiming 4096 x 4096 with the data of 16 x 16", ClaimingSize(small, 4096, 4096)},
        {"jpeg claiming 4097 x 16", ClaimingSize(small, 4097, 16)},
        {"png claiming 100000 x 100000", test::WithPngSize(png, 100000, 100000)},
        {"png claiming 4097 x 64", test::WithPngSize(png, 4097, 64)},
        {"png claiming 4096 x 4096 with the data of 64 x 64", test::WithPngSize(png, 4096, 4096)},
        {"png whose data chunk claims 1 GiB", ClaimingHugeDataChunk(png)},
        {"png with a bad header CRC", FlippedInChunk(png, "IHDR", 12)},
        {"png with a bad data CRC", FlippedInChunk(png, "IDAT", 10)},
        {"png with a bad zlib checksum", WithBadZlibChecksum(png)},
        {"png without its end chunk", Cut(png, png.size() - 12)},
        {"dds of 8192 x 2048 (16 Mi pixels, too wide)", [] {
             auto dds = MakeDdsHeader(8192, 2048, "DXT1");
             dds.resize(dds.size() + 8192 / 4 * 2048 / 4 * 8, 0);
             return dds;
         }()},
        {"dds claiming 65536 x 65536", MakeDdsHeader(65536, 65536, nullptr)},
    };
    for (const auto& [name, whole] : {std::pair{"png", png}, std::pair{"baseline jpeg", baseline},
                                      std::pair{"progressive jpeg", progressive},
                                      std::pair{"grey progressive jpeg", greyProgressive}}) {
        for (size_t n : {whole.size() / 4, whole.size() / 2, whole.size() - 3})
            cases.push_back({std::string(name) + " cut to " + std::to_string(n) + " of " + std::to_string(whole.size()) +
                                 " bytes",
                             Cut(whole, n)});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextureHandle t = nullptr;
        const double start = ThreadCpuMs();
        const auto largest = test::LargestAllocationDuring(
            [&] { t = Api()->LoadImageTexture(c.bytes.data(), static_cast<int>(c.bytes.size()), false); });
        EXPECT_EQ(t, nullptr);
        EXPECT_LT(ThreadCpuMs() - start, 500.0) << "ms of processor time";
        // At most one picture's worth of texels, which only a picture
        // within the budget gets before its data is found wanting.
        if (largest) {
            EXPECT_LE(*largest, kMaxPictureBytes);
        }
    }
    EXPECT_EQ(Rec().LiveTextures(), 0);
}

TEST_F(HeadlessRender, PicturesUpToTheBudgetLoad) {
    Open();
    Rec().SetMaxTextureSize(16384);
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{4096, 1}, Size{1, 4096}}) {
        const auto png = Png(s.w, s.h);
        const TextureHandle t = Api()->LoadImageTexture(png.data(), static_cast<int>(png.size()), false);
        EXPECT_NE(t, nullptr) << s.w << " x " << s.h;
        EXPECT_EQ(Api()->TextureWidth(t, true), s.w);
    }
    auto dds = MakeDdsHeader(4096, 4096, "DXT1");
    dds.resize(dds.size() + 4096 / 4 * 4096 / 4 * 8, 0);
    EXPECT_NE(Api()->LoadImageTexture(dds.data(), static_cast<int>(dds.size()), false), nullptr) << "dds of 4096 x 4096";
}
