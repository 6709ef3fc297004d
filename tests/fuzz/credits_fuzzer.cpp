// Any bytes as the credits file: read into lines, then rolled over a range
// of scroll positions as the credits screen places them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontend/CreditsFile.h"
#include "frontend/CreditsRoll.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    std::vector<char> text(data, data + size);
    druxArray<AboutLine> lines;
    ReadCredits("about.txt", text.data(), int(text.size()), lines);
    std::vector<RollPlacement> placed;
    for (float scroll = 0.0f; scroll < 4000.0f; scroll += 250.0f) PlaceCreditsRoll(lines, scroll, scroll, placed);
    return 0;
}
