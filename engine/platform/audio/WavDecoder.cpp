#include "engine/platform/audio/WavDecoder.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

bool TagAt(std::span<const unsigned char> file, size_t offset, const char (&tag)[5]) {
    return file.size() >= offset + 4 && std::memcmp(file.data() + offset, tag, 4) == 0;
}

uint16_t U16At(std::span<const unsigned char> file, size_t offset) {
    return static_cast<uint16_t>(file[offset] | file[offset + 1] << 8);
}

uint32_t U32At(std::span<const unsigned char> file, size_t offset) {
    return static_cast<uint32_t>(file[offset]) | static_cast<uint32_t>(file[offset + 1]) << 8 |
           static_cast<uint32_t>(file[offset + 2]) << 16 | static_cast<uint32_t>(file[offset + 3]) << 24;
}

}  // namespace

bool LooksLikeWav(std::span<const unsigned char> file) { return TagAt(file, 0, "RIFF"); }

std::optional<WavSound> ParseWav(std::span<const unsigned char> file) {
    // Every field below lies inside the header, so a shorter file is refused
    // before any of them is read.
    if (file.size() < kWavHeaderBytes) return std::nullopt;
    if (!TagAt(file, 0, "RIFF") || !TagAt(file, 8, "WAVE") || !TagAt(file, 12, "fmt ") || !TagAt(file, 36, "data"))
        return std::nullopt;
    const int channels = U16At(file, 22);
    const int bits = U16At(file, 34);
    const uint32_t rate = U32At(file, 24);
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return std::nullopt;
    if (rate == 0 || rate > static_cast<uint32_t>(INT_MAX)) return std::nullopt;

    WavSound wav;
    wav.format = {channels, bits, static_cast<int>(rate)};
    // The size field comes from outside: take no more than the file holds,
    // and only whole frames (OpenAL refuses a partial one).
    size_t bytes = std::min<size_t>(U32At(file, 40), file.size() - kWavHeaderBytes);
    bytes -= bytes % static_cast<size_t>(wav.format.FrameBytes());
    wav.samples = file.subspan(kWavHeaderBytes, bytes);
    return wav;
}
