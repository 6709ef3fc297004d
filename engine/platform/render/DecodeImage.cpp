/*
 * Chooses the decoder from the data, testing PNG first; when the chosen decoder fails, the other
 * is not tried.
 */
#include "engine/platform/render/DecodeImage.h"

#include "engine/platform/render/JpegImage.h"
#include "engine/platform/render/PngImage.h"

bool DecodePngOrJpeg(const uint8_t* data, size_t size, int maxSize, ImageData* out) {
    if (IsPngData(data, size)) return DecodePng(data, size, maxSize, out);
    if (IsJpegData(data, size)) return DecodeJpeg(data, size, maxSize, out);
    return false;
}
