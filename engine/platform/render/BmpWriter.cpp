/*
 * Builds a complete BMP image in memory and writes it to disk in one call. EncodeBmp lays out the
 * headers and the flipped pixel rows, and WriteBmpFile checks the arguments first, because the
 * encoder does not.
 */
#include "engine/platform/render/BmpWriter.h"

#include <cstdio>
#include <memory>

namespace {

// Low byte first, whatever the byte order of the machine.
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::vector<uint8_t> EncodeBmp(int w, int h, const uint32_t* argb) {
    constexpr size_t kHeaders = 14 + 40;
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16. The padding
    // stays zero from the vector's initial fill.
    const size_t rowBytes = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    const size_t imageBytes = rowBytes * static_cast<size_t>(h);
    std::vector<uint8_t> out(kHeaders + imageBytes, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<uint32_t>(out.size()));
    Put32(out, 10, kHeaders);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<uint32_t>(w));
    Put32(out, 22, static_cast<uint32_t>(h));  // positive: rows stored bottom-up
    Put16(out, 26, 1);
    Put16(out, 28, 24);
    Put32(out, 34, static_cast<uint32_t>(imageBytes));
    Put32(out, 38, 2835);  // 72 dpi
    Put32(out, 42, 2835);
    for (int y = 0; y < h; ++y) {
        // Source row 0 lands in the last stored row.
        uint8_t* row = &out[kHeaders + rowBytes * static_cast<size_t>(h - 1 - y)];
        const uint32_t* src = argb + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            // The bytes go out as blue, green, red.
            row[3 * x] = static_cast<uint8_t>(src[x]);
            row[3 * x + 1] = static_cast<uint8_t>(src[x] >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(src[x] >> 16);
        }
    }
    return out;
}

bool WriteBmpFile(const char* path, int w, int h, const uint32_t* argb) {
    if (!path || !*path || w <= 0 || h <= 0) return false;
    // Encoding comes before fopen, so an existing file is not truncated until the new bytes are
    // ready.
    const std::vector<uint8_t> bytes = EncodeBmp(w, h, argb);
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path, "wb"));
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    // release() keeps the deleter from closing the file twice. The close is tested because
    // buffered data may fail to reach the disk only then.
    return std::fclose(f.release()) == 0 && written;
}
