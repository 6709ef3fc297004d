// The largest picture the engine decodes, whatever the device could hold:
// every decoder checks it against the header before it decodes a pixel, so
// a few hundred bytes claiming a huge picture cost nothing.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr uint32_t kMaxPictureSide = 4096;
inline constexpr uint64_t kMaxPicturePixels = uint64_t{16} << 20;
// The decoded picture at 32 bits a pixel (64 MiB).
inline constexpr size_t kMaxPictureBytes = static_cast<size_t>(kMaxPicturePixels) * 4;

// True for a picture of w x h that is not empty and fits both the budget and
// the device's largest texture side (maxSide).
constexpr bool PictureFitsBudget(uint64_t w, uint64_t h, int maxSide) {
    const uint64_t side = maxSide < 0 ? 0 : static_cast<uint64_t>(maxSide);
    return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide && w <= side && h <= side &&
           w * h <= kMaxPicturePixels;
}
