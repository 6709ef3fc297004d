/*
 * Keeps one program-wide seed that CrtRand advances, so its callers share a single sequence.
 */
#include "engine/core/CrtRandom.h"

#include <cstdint>

namespace {

uint32_t gCrtSeed = 1;

}  // namespace

void CrtSrand(unsigned seed) { gCrtSeed = seed; }

int CrtRand() {
    gCrtSeed = gCrtSeed * 214013u + 2531011u;
    return static_cast<int>((gCrtSeed >> 16) & 0x7FFFu);
}
