/*
 * Sizes surfaces by integer doubling and halving.
 */
#include "engine/platform/render/ImageData.h"

int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

int FullMipChain(int w, int h) {
    int levels = 1;
    // The longer side decides: 640 x 480 gives 10 levels.
    for (int size = w > h ? w : h; size > 1; size >>= 1) ++levels;
    return levels;
}
