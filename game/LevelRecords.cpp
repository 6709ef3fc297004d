#include "game/LevelRecords.h"

#include <algorithm>
#include <cstring>

#include "engine/resources/ScriptValues.h"
#include "game/PlayerFiles.h"
#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"

namespace {

// Raises an achievement series to the level its count reaches; true when
// it rose.
bool Raise(int series, int level) {
    int& current = gProfile.achievementLevel[series];
    if (level <= current) return false;
    current = level;
    return true;
}

int Tier(long long value, long long one, long long two, long long three, bool strictlyAbove) {
    auto reaches = [&](long long limit) { return strictlyAbove ? value > limit : value >= limit; };
    return reaches(three) ? 3 : reaches(two) ? 2 : reaches(one) ? 1 : 0;
}

void SetName(char* field, const char* name) { script::CopyCut(field, kRecordTextSize, name); }

}  // namespace

int CupFor(float timeLeft, int timeLimit, bool timeless) {
    if (timeless) return CUP_BRONZE;
    // A level without a time limit counts as finished in no time at all.
    const float r = timeLimit > 0 ? timeLeft / float(unsigned(timeLimit)) : 1.0f;
    if (r > 0.75f) return CUP_GOLD;
    if (r > 0.5f) return CUP_SILVER;
    if (r > 0.25f) return CUP_BRONZE;
    return CUP_NONE;
}

void AdvanceProgress() {
    if (gProfile.currentLevel == gProfile.levelsReached) ++gProfile.levelsReached;
    gProfile.levelsReached = std::min(gProfile.levelsReached, kLevelCount);
    gProfile.currentLevel = std::min(gProfile.currentLevel + 1, kLevelCount - 1);
}

int EnterTopTen(int total, const char* player) {
    int* score = gSave.top10Score;
    auto name = [](int place) { return gSave.top10Name[place]; };
    // The player's own lower entry leaves the table; the rest move up and
    // the last place gets the filler.
    int removed = kTopTenCount;
    for (int place = 0; place < kTopTenCount; ++place) {
        if (std::strcmp(name(place), player) != 0 || score[place] >= total) continue;
        for (int p = place; p + 1 < kTopTenCount; ++p) {
            score[p] = score[p + 1];
            SetName(name(p), name(p + 1));
        }
        score[kTopTenCount - 1] = 1;
        SetName(name(kTopTenCount - 1), "Test");
        removed = place;
        break;
    }
    // Ties stay above the new entry.
    int j = -1;
    for (int place = kTopTenCount - 1; place >= 0; --place)
        if (score[place] >= total) {
            j = place;
            break;
        }
    if (j < kTopTenCount - 1) {
        for (int p = kTopTenCount - 1; p > j + 1; --p) {
            score[p] = score[p - 1];
            SetName(name(p), name(p - 1));
        }
        score[j + 1] = total;
        SetName(name(j + 1), player);
    }
    return j + 1 < removed && j + 1 != kTopTenCount - 1 ? j + 2 : -1;
}

LevelResults RecordCompletedLevel(const CompletedLevel& level) {
    LevelResults r;
    // The index comes from the player's file: kept inside the tables.
    const int cur = std::clamp(gProfile.currentLevel, 0, kLevelCount - 1);
    r.levelIndex = cur;
    r.elapsedSeconds = std::max(level.playedSeconds, kShortestRecordSeconds);
    if (level.skipped) {
        r.skipped = true;
        AdvanceProgress();
        return r;
    }
    char player[kRecordTextSize];
    SetName(player, gProfile.playerName);
    // The stand-in of a profile that could not be read keeps its own
    // records for this run only: none of them may reach the shared ones,
    // which are saved.
    const bool shared = !SlotLeftAlone(gSave.currentSlot);
    const bool timeless = gProfile.timeless != 0;
    const float e = r.elapsedSeconds;

    gProfile.totalScore += gProfile.levelScore;
    gProfile.levelBestScore[cur] = std::max(gProfile.levelBestScore[cur], gProfile.levelScore);
    if (!timeless) {
        // The award waits for the first timed completion of the level.
        if (gProfile.levelBestTime[cur] == 0.0f) {
            gProfile.playerLife += level.lifeAward;
            gProfile.playerMana += level.manaAward;
        }
        if (gProfile.levelBestTime[cur] == 0.0f || gProfile.levelBestTime[cur] > e) gProfile.levelBestTime[cur] = e;
    }
    if (shared && gSave.bestScore[cur] < gProfile.levelScore) {
        gSave.bestScore[cur] = gProfile.levelScore;
        SetName(gSave.bestScoreName[cur], player);
        r.scoreRecord = true;
    }
    const int cup = CupFor(gProfile.timeLeft, gProfile.timeLimit, timeless);
    if (!timeless) {
        gProfile.totalScore += int(gProfile.timeLeft) / 1000 * 10;  // whole seconds left, 10 points each
        // A best time of 0 is no record (a missing language text seeds one).
        if (shared && (gSave.bestTime[cur] == 0.0f || gSave.bestTime[cur] > e)) {
            gSave.bestTime[cur] = e;
            SetName(gSave.bestTimeName[cur], player);
            r.timeRecord = true;
        }
    }
    if (cup == CUP_GOLD) ++gProfile.goldCups;
    if (cup == CUP_SILVER) ++gProfile.silverCups;
    if (cup == CUP_BRONZE) ++gProfile.bronzeCups;
    gProfile.levelCup[cur] = std::max(gProfile.levelCup[cur], cup);

    r.seahorse = Raise(1, Tier(gProfile.totalScore, 10000, 50000, 100000, true));
    r.dolphin = Raise(0, Tier(gProfile.goldCups, 10, 20, 50, false));
    if (level.hiddenObjectTurtle) {
        ++gProfile.hogBadgeWins;
        r.turtle = Raise(3, Tier(gProfile.hogBadgeWins, 1, 2, 4, false));
    }
    r.seastar = level.chainBadgeRaised;
    AdvanceProgress();
    if (shared) r.topTenRank = EnterTopTen(gProfile.totalScore, player);
    return r;
}
