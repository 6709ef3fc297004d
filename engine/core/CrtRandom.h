// The C library generator the game's few rand() callers were written
// against: a 15-bit result of the classic linear congruential step, seed 1
// at program start. glibc's rand() gives other numbers, so these callers
// use this one and replay the same.
#pragma once

void CrtSrand(unsigned seed);
// 0 .. 32767.
int CrtRand();
