// Writes seed pictures for the picture fuzz target, DIR/picture/<seed>, and
// the seeds of the drawn-files target, DIR/drawn_files/<seed>: each
// checked-in script, font and ZOT seed (from SEEDS/<target>/) with a
// picture beside it, in that target's input layout.
//
// usage: make_picture_seeds DIR SEEDS
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render/ImageBytes.h"
#include "support/PictureEncoding.h"

namespace {

using test::PictureBytes;
namespace fs = std::filesystem;

void Write(const fs::path& folder, const std::string& name, const PictureBytes& bytes) {
    // An output stream does not create folders, so the folder has to exist before the file is
    // opened.
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads the file whole; one that cannot be opened gives empty bytes.
PictureBytes Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return PictureBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes one sample per channel, row by row, in the order the encoder is given them. Values wrap at
// the largest allowed: x = 3, y = 2, c = 1 gives 22, which becomes 0 at 1 bit and 6 in a palette
// of 16.
std::vector<uint16_t> Samples(const test::PngLayout& l) {
    std::vector<uint16_t> s;
    // Palette samples are indices, so their limit comes from the number of entries, not from the
    // bit depth.
    const int max = l.colour == test::PngColour::Palette ? static_cast<int>(l.palette.size()) - 1 : (1 << l.bitDepth) - 1;
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x)
            for (int c = 0; c < test::PngChannels(l.colour); ++c) s.push_back(static_cast<uint16_t>((x * 5 + y * 3 + c) % (max + 1)));
    return s;
}

test::PngLayout Png(test::PngColour colour, int depth, bool interlaced, int w = 12, int h = 10) {
    test::PngLayout l;
    l.width = w;
    l.height = h;
    l.colour = colour;
    l.bitDepth = depth;
    l.interlaced = interlaced;
    // Fills all the entries the depth can index, 16 at depth 4. Every third entry, starting with
    // 0, has just the top bit forced on in its top byte, the others the whole byte: entry 1 is
    // 0xFF030507, entry 3 is 0x83090F15.
    if (colour == test::PngColour::Palette)
        for (int i = 0; i < (1 << depth); ++i) l.palette.push_back(static_cast<uint32_t>(i * 0x01030507u) | (i % 3 ? 0xFF000000u : 0x80000000u));
    return l;
}

PictureBytes Jpeg(bool grey, bool progressive, int w = 24, int h = 16) {
    test::JpegLayout l;
    l.width = w;
    l.height = h;
    l.grey = grey;
    l.progressive = progressive;
    l.quality = 60;
    // Grey takes one sample a pixel and colour three, so the default 24 by 16 gives 384 or 1152
    // bytes.
    std::vector<uint8_t> s(static_cast<size_t>(w) * h * (grey ? 1 : 3));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<uint8_t>(i * 7 % 251);
    return test::EncodeJpeg(l, s);
}

// The caller works out dataBytes from size, format and mip count; nothing here checks that they
// agree. A null fourCc is used for the uncompressed picture.
PictureBytes Dds(int w, int h, const char* fourCc, int mips, size_t dataBytes) {
    auto dds = MakeDdsHeader(w, h, fourCc, 0xFF000000u, mips);
    for (size_t i = 0; i < dataBytes; ++i) dds.push_back(static_cast<uint8_t>(i * 31));
    return dds;
}

// The drawn-files layout: reader, file, picture, picture length.
PictureBytes Drawn(uint8_t reader, const PictureBytes& file, const PictureBytes& picture) {
    PictureBytes out{reader};
    out.insert(out.end(), file.begin(), file.end());
    out.insert(out.end(), picture.begin(), picture.end());
    // The length goes last, low byte first, so the picture can be found by counting back from the
    // end: 300 is stored as 44, 1. Two bytes hold at most 65535, so pictures must stay below 64
    // KB.
    out.push_back(static_cast<uint8_t>(picture.size()));
    out.push_back(static_cast<uint8_t>(picture.size() >> 8));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    using test::PngColour;
    const fs::path pictures = fs::path(argv[1]) / "picture", drawn = fs::path(argv[1]) / "drawn_files";
    const fs::path seeds = argv[2];

    // Layout and samples must come from the same Png call arguments, or the sample count and range
    // would not fit. The result is kept because the drawn-files seeds use it again.
    const PictureBytes rgba = test::EncodePng(Png(PngColour::Rgba, 8, false), Samples(Png(PngColour::Rgba, 8, false)));
    for (const auto& [name, layout] : {std::pair{"grey1.png", Png(PngColour::Grey, 1, false)},
                                       std::pair{"grey16.png", Png(PngColour::Grey, 16, true)},
                                       std::pair{"rgb8.png", Png(PngColour::Rgb, 8, false, 33, 7)},
                                       std::pair{"palette4.png", Png(PngColour::Palette, 4, true)},
                                       std::pair{"greyalpha8.png", Png(PngColour::GreyAlpha, 8, false)},
                                       std::pair{"rgba16.png", Png(PngColour::Rgba, 16, true)}})
        Write(pictures, name, test::EncodePng(layout, Samples(layout)));
    Write(pictures, "rgba8.png", rgba);
    const PictureBytes baseline = Jpeg(false, false);
    Write(pictures, "baseline.jpg", baseline);
    Write(pictures, "grey.jpg", Jpeg(true, false));
    Write(pictures, "progressive.jpg", Jpeg(false, true, 40, 24));
    Write(pictures, "progressive-grey.jpg", Jpeg(true, true));
    // Blocks cover 4 by 4 pixels and take 8 bytes in DXT1: four for the 8 by 8 level, then one
    // each for 4, 2 and 1 pixels, 56 bytes in all.
    Write(pictures, "dxt1-mips.dds", Dds(8, 8, "DXT1", 4, 4 * 8 + 3 * 8));
    Write(pictures, "dxt3.dds", Dds(12, 4, "DXT3", 1, 3 * 16));
    // DXT5 blocks take 16 bytes: two for the 8 by 4 level and one for each of the three smaller
    // levels, 80 bytes.
    Write(pictures, "dxt5-mips.dds", Dds(8, 4, "DXT5", 4, 2 * 16 + 3 * 16));
    Write(pictures, "argb.dds", Dds(3, 2, nullptr, 1, 6 * 4));

    // The number becomes the first byte of the seed and picks the reader, so it must match the
    // kind of file beside it.
    const std::pair<uint8_t, const char*> readers[] = {{0, "resource_script/script.zev"},
                                                       {1, "font_file/font.fnt"},
                                                       {2, "zot/anim.zot"}};
    for (const auto& [reader, path] : readers) {
        const PictureBytes file = Read(seeds / path);
        // The stem names the output, so script.zev gives script-png and script-jpg; two paths with
        // the same stem would overwrite each other.
        const std::string stem = fs::path(path).stem().string();
        Write(drawn, stem + "-png", Drawn(reader, file, rgba));
        Write(drawn, stem + "-jpg", Drawn(reader, file, baseline));
    }
    return 0;
}
