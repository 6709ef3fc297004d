/*
 * Turns save and profile records into display strings without changing either. Both panels read
 * names through RecordName and build their lines from it, and the table's times go through
 * MinutesSeconds.
 */
#include "frontend/StatisticsText.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/FormatText.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"

std::string RecordName(const char (&field)[kRecordTextSize]) {
    return std::string(field, strnlen(field, kRecordTextSize - 1));
}

std::string MinutesSeconds(float seconds) {
    int whole = 0;
    // Tested before the cast because converting a float outside the int range is undefined. A time
    // of 125.9 becomes 125 and reads "02:05".
    if (seconds >= float(INT_MAX))
        whole = INT_MAX;
    else if (seconds > 0.0f)  // false for NaN too
        whole = int(seconds);
    return FormatText("%02d:%02d", {whole / 60, whole % 60});
}

// The player is recognised by name alone, so each of the first nine places bearing that name is
// highlighted. The tenth line can be chosen only after all nine are checked.
std::array<TopTenLine, kTopTenCount> TopTenLines(const SaveBlock& save, const ProfileBlock& profile) {
    const std::string player = RecordName(profile.playerName);
    std::array<TopTenLine, kTopTenCount> lines;
    bool playerListed = false;
    for (int r = 0; r < kTopTenCount - 1; ++r) {
        const std::string name = RecordName(save.top10Name[r]);
        lines[size_t(r)] = {FormatText("%d. %s", {r + 1, name}), save.top10Score[r], name == player};
        playerListed = playerListed || name == player;
    }
    constexpr int last = kTopTenCount - 1;
    if (playerListed)
        lines[last] = {FormatText("%d. %s", {last + 1, RecordName(save.top10Name[last])}), save.top10Score[last], false};
    else
        lines[last] = {FormatText("%d. %s", {last + 1, player}), profile.totalScore, true};
    return lines;
}

LevelRecordRow LevelRecordsRow(int level, const SaveBlock& save, const ProfileBlock& profile) {
    const size_t n = size_t(level);
    LevelRecordRow row;
    row.level = FormatText("%d.", {level + 1});
    // Exactly 0 marks a level without a time; a best time of 0.5 would read "00:00".
    row.yourTime = profile.levelBestTime[n] == 0.0f ? "--:--" : MinutesSeconds(profile.levelBestTime[n]);
    row.yourScore = profile.levelBestScore[n] == 0 ? "--" : std::to_string(profile.levelBestScore[n]);
    row.bestTime = MinutesSeconds(save.bestTime[n]) + " - " + RecordName(save.bestTimeName[n]);
    row.bestScore = std::to_string(save.bestScore[n]) + " - " + RecordName(save.bestScoreName[n]);
    return row;
}
