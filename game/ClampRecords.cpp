/*
 * Forces loaded records into range in place, field by field. A number outside its range goes to
 * the nearest end and an unterminated text loses its last character, so one bad field does not
 * cost the rest of the record.
 */
#include "game/ClampRecords.h"

#include <algorithm>
#include <cstring>

#include "game/ProfileBlock.h"
#include "game/SaveBlock.h"

namespace {

void Clamp(int32_t& value, int32_t low, int32_t high) { value = std::clamp(value, low, high); }

// Only a text that runs to the end of its array changes, so a valid record
// stays byte for byte as it was.
void Terminate(char (&text)[kRecordTextSize]) {
    if (!std::memchr(text, '\0', sizeof text)) text[sizeof text - 1] = '\0';
}

}  // namespace

void ClampProfile(ProfileBlock& profile) {
    Terminate(profile.playerName);
    Terminate(profile.levelMusic);
    Terminate(profile.levelAquarium);
    for (int32_t& cup : profile.levelCup) Clamp(cup, 0, 3);
    for (int32_t& badge : profile.achievementLevel) Clamp(badge, 0, 3);
    // A count, so it may equal kLevelCount once all levels are reached; currentLevel below is an
    // index and stops one short.
    Clamp(profile.levelsReached, 0, kLevelCount);
    Clamp(profile.currentLevel, 0, kLevelCount - 1);
    Clamp(profile.levelState, LEVELSTATE_NONE, LEVELSTATE_PLAYING);
    profile.hasSavedGame = profile.hasSavedGame ? 1 : 0;
    for (SavedCell& cell : profile.savedCells) {
        Clamp(cell.pearl, 0, 1);
        Clamp(cell.gold, 0, 2);
        Clamp(cell.ground, 0, 5);
        Clamp(cell.chain, 0, 3);
        Clamp(cell.pieceKind, 0, kPieceKindCount - 1);
    }
}

void ClampSave(SaveBlock& save) {
    // -1 survives the clamp, so it must be ruled out before currentSlot is used as an index.
    Clamp(save.currentSlot, -1, kPlayerSlots - 1);
    for (auto& name : save.top10Name) Terminate(name);
    for (auto& name : save.bestTimeName) Terminate(name);
    for (auto& name : save.bestScoreName) Terminate(name);
}
