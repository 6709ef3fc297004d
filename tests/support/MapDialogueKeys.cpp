/*
 * Builds the list of map dialogue keys: five fixed ones, then a before and after pair for each
 * level.
 */
#include "MapDialogueKeys.h"

#include <cstdio>

namespace test {

std::vector<std::string> MapDialogueKeys() {
    std::vector<std::string> keys = {"MapDialog_ContinueSavedGame", "MapDialog_HiIAmVenka", "MapDialog_Timeless",
                                     "MapDialog_TimelessWarn", "MapDialog_SeeTheAchievements"};
    // Level 7 gives MapDialog_Before_Level_07, then MapDialog_After_Level_07.
    for (int n = 1; n <= 80; ++n)
        for (const char* format : {"MapDialog_Before_Level_%02d", "MapDialog_After_Level_%02d"}) {
            char key[64];
            std::snprintf(key, sizeof key, format, n);
            keys.push_back(key);
        }
    return keys;
}

}  // namespace test
