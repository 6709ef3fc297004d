// What the Vorbis decoder is given of an Ogg file, found first with the Ogg
// framing library, so the pages are read exactly as the decoder will read
// them:
//  - only the first logical stream: the decoder would parse and keep the
//    headers of every further link of a chained file at once;
//  - and only when that stream's codebooks fit in maxCodebookBytes all
//    together: the decoder sizes its tables by the entry counts a setup
//    header claims, and a few bytes can claim millions of entries in each of
//    up to 256 codebooks (gigabytes for a file of a few kilobytes).
#pragma once

#include <cstddef>
#include <optional>
#include <span>

// The start of the file up to the end of its first logical stream; nothing
// when that stream does not begin the file with its three Vorbis headers,
// or when its codebooks are too large.
std::optional<std::span<const unsigned char>> FirstVorbisStream(std::span<const unsigned char> file,
                                                                size_t maxCodebookBytes);

// The memory the decoder's tables take for the codebooks of a setup header
// (the third header packet, whole); nothing when the codebooks cannot be
// read. For tests and the check above.
std::optional<size_t> CodebookBytes(std::span<const unsigned char> setup);
