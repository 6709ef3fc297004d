// A check of an Ogg Vorbis file's three header packets before the decoder
// sees them. The decoder trusts sizes from the comment and setup headers: a
// comment length past the packet makes it write before its allocation, and
// codebook sizes (entries x dimensions) overflow its int arithmetic into a
// bad allocation size. Files that trip either are refused here; so are
// codebooks needing more than maxAllocation bytes in one piece, which the
// decoder's arena could never hold anyway.
#pragma once

#include <cstddef>
#include <span>

bool VorbisHeadersAreSafe(std::span<const unsigned char> file, size_t maxAllocation);
