/*
 * Builds a level's name by stepping through two word lists at different strides, so neighbouring
 * levels differ in both words.
 */
#include "tools/contentgen/content/LevelNames.h"

namespace contentgen {

std::string LevelName(int index) {
    static const char* places[] = {"Reef",  "Lagoon", "Grotto", "Shoal",   "Kelp Forest", "Trench",
                                   "Cove",  "Shallows", "Wreck", "Atoll", "Sandbar",     "Deep"};
    static const char* kinds[] = {"Coral", "Pearl", "Sunlit", "Misty",  "Amber",  "Silver", "Hidden",
                                  "Quiet", "Sapphire", "Old", "Windy", "Starry", "Emerald", "Whispering"};
    constexpr int nk = sizeof kinds / sizeof kinds[0], np = sizeof places / sizeof places[0];
    // Index 13 gives kinds[65 % 14 = 9] and places[(91 + 1) % 12 = 8], "Old Wreck". A negative
    // index would read outside the lists.
    return std::string(kinds[(index * 5) % nk]) + " " + places[(index * 7 + index / 12) % np];
}

}  // namespace contentgen
