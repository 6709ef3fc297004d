// Any bytes as a player's profile file, read by LoadProfile.
#include "RecordFuzz.h"
#include "game/PlayerFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 3 * sizeof(ProfileBlock)) return 0;
    const fuzz::RecordFolder& folder = fuzz::RecordFolder::Get();
    if (!folder.WriteShaped("User_4.dat", data, size, kProfileMagic, sizeof(ProfileBlock))) return 0;
    // A record left by the previous input must not hide what this one does.
    std::memset(&gProfile, 0xFF, sizeof gProfile);
    LoadProfile(4);
    fuzz::CheckProfile(gProfile);
    folder.Clear();
    return 0;
}
