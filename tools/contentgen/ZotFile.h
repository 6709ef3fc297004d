// File-described animations: the ZOT text and its numbered frame pictures
// ("<base><i>.png").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace contentgen {

struct ZotFrame {
    int picture = 0;
    float offsetX = 0, offsetY = 0, x = 0, y = 0, w = 0, h = 0;
};

struct ZotAnimation {
    std::string pictureBase;  // pictures are <base>0.png, <base>1.png ...
    float originX = 0, originY = 0;
    float fps = 10;
    std::vector<std::string> blend, mode;  // word lists; empty: left out
    std::optional<uint32_t> colour;
    std::vector<ZotFrame> frames;  // FRAMES is their count
};

std::string ZotText(const ZotAnimation& a);
// The picture file name for index i, as the reader builds it.
std::string ZotPictureName(const std::string& base, int index);
// Pictures must be first used in order 0, 1, 2 ... by the frames in file
// order: otherwise the reader leaves a picture slot empty.
bool ZotPicturesInOrder(const ZotAnimation& a);

}  // namespace contentgen
