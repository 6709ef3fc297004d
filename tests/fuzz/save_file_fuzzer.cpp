// Any bytes as the shared save file, read by LoadSave (which then reads the
// profile of the slot it names, or makes a new player).
#include "RecordFuzz.h"
#include "game/PlayerFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 3 * sizeof(SaveBlock)) return 0;
    const fuzz::RecordFolder& folder = fuzz::RecordFolder::Get();
    if (!folder.WriteShaped("user.cfg", data, size, kSaveMagic, sizeof(SaveBlock))) return 0;
    std::memset(&gSave, 0xFF, sizeof gSave);
    std::memset(&gProfile, 0xFF, sizeof gProfile);
    LoadSave();
    fuzz::CheckSave(gSave);
    fuzz::CheckProfile(gProfile);
    folder.Clear();
    return 0;
}
