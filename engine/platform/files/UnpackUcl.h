#pragma once

// Decompresses an NRV2B stream (8-bit bit buffer) into destination, whose
// capacity is *destinationLength; on success *destinationLength is the
// unpacked length. Initialises the library on first use. The source must be
// followed by at least one readable byte: the decoder may look one byte past
// a truncated stream. Empty input is refused.
bool UnpackUcl(unsigned char* destination, unsigned* destinationLength, const unsigned char* source,
               unsigned sourceLength);
