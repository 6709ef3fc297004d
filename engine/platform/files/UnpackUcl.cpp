#include "engine/platform/files/UnpackUcl.h"

#include <ucl/ucl.h>

bool UnpackUcl(unsigned char* destination, unsigned* destinationLength, const unsigned char* source,
               unsigned sourceLength) {
    static const bool ready = ucl_init() == UCL_E_OK;
    if (!ready || sourceLength == 0) return false;
    ucl_uint length = *destinationLength;
    // The safe decoder checks every read and write against the lengths; the
    // plain one trusts the stream.
    const int result = ucl_nrv2b_decompress_safe_8(source, sourceLength, destination, &length, nullptr);
    if (result != UCL_E_OK) return false;
    *destinationLength = length;
    return true;
}
