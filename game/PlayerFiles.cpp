#include "game/PlayerFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "engine/platform/OsServices.h"
#include "engine/resources/ScriptValues.h"
#include "engine/resources/druxResMgr.h"
#include "game/ClampRecords.h"
#include "game/FreshSaveTables.h"
#include "game/ProfileBlock.h"
#include "game/RecordFile.h"
#include "game/SaveBlock.h"
#include "game/SettingsFile.h"

namespace {

constexpr const char* kGameFolder = "Tavril2";
constexpr const char* kSaveFile = "user.cfg";
constexpr const char* kSettingsFile = "settings.txt";

std::string ProfilePath(const std::string& folder, int slot) {
    return folder + "User_" + std::to_string(slot) + ".dat";
}

// Files that were there but could not be read in this run. Saving over one
// would replace a player's progress with a record that never saw it, so
// they are not written again until the next start.
std::set<std::string>& FilesLeftAlone() {
    static std::set<std::string> files;
    return files;
}

bool LeftAlone(const std::string& path) { return FilesLeftAlone().count(path) != 0; }

void NewPlayer(const char* name) {
    std::memset(&gProfile, 0, sizeof gProfile);
    std::memcpy(gProfile.magic, kProfileMagic, sizeof gProfile.magic);
    gProfile.format1 = kRecordFormat1;
    gProfile.format2 = kRecordFormat2;
    script::CopyCut(gProfile.playerName, sizeof gProfile.playerName, name);
    gProfile.musicVolume = 0.8f;
    gProfile.soundVolume = 1.0f;
    gProfile.fullScreen = 1;
    gProfile.customCursor = 1;
    gProfile.timeLeft = 500000.0f;
    gProfile.timeLimit = 500000;
    ReadSettingsFile(kSettingsFile, gProfile);
}

}  // namespace

void ProfileDefaults() { NewPlayer(gResMgr ? gResMgr->TextByName("Emptily") : ""); }

std::string AppDataFolder() {
    const std::string base = os::AppDataFolder();
    if (!base.empty()) {
        const std::string folder = base + "/" + kGameFolder;
        struct stat st {};
        if ((::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) && ::stat(folder.c_str(), &st) == 0 &&
            S_ISDIR(st.st_mode))
            return folder + "/";
    }
    // Said once: every later load and save would say it again.
    static bool reported = false;
    if (!reported) std::fprintf(stderr, "tavril: no folder for the player files; nothing is read or saved\n");
    reported = true;
    return {};
}

bool SlotLeftAlone(int slot) {
    if (slot < 0) return false;
    const std::string folder = AppDataFolder();
    return !folder.empty() && LeftAlone(ProfilePath(folder, slot));
}

void WriteProfile(int slot) {
    if (slot < 0) return;
    const std::string folder = AppDataFolder();
    if (folder.empty()) return;
    const std::string path = ProfilePath(folder, slot);
    if (!LeftAlone(path)) WriteRecordFile(path, &gProfile, sizeof gProfile);
}

void LoadProfile(int slot) {
    if (slot == -1) {
        NewPlayer("");
        return;
    }
    const std::string folder = AppDataFolder();
    ProfileBlock loaded;
    const std::string path = ProfilePath(folder, slot);
    switch (folder.empty() ? RecordRead::Missing : ReadRecordFile(path, &loaded, sizeof loaded, kProfileMagic)) {
    case RecordRead::Loaded:
        gProfile = loaded;
        ClampProfile(gProfile);
        return;
    case RecordRead::Unreadable:
        FilesLeftAlone().insert(path);
        break;
    case RecordRead::Missing:
    case RecordRead::MovedAside:
        break;
    }
    ProfileDefaults();
}

void SaveAll() {
    if (gSave.currentSlot < 0) return;
    const std::string folder = AppDataFolder();
    if (folder.empty()) return;
    // An unreadable save file may name players whose files a new save
    // would overwrite: nothing at all is saved in such a run.
    const std::string path = folder + kSaveFile;
    if (LeftAlone(path)) return;
    WriteRecordFile(path, &gSave, sizeof gSave);
    WriteProfile(gSave.currentSlot);
}

void RemoveUnfinishedSaves() {
    const std::string folder = AppDataFolder();
    if (folder.empty()) return;
    std::vector<std::string> targets = {kSaveFile};
    for (int slot = 0; slot < kPlayerSlots; ++slot) targets.push_back(ProfilePath("", slot));
    RemoveLeftoverTemporaryFiles(folder, targets);
}

void LoadSave() {
    const std::string folder = AppDataFolder();
    SaveBlock loaded;
    const std::string path = folder + kSaveFile;
    const RecordRead read = folder.empty() ? RecordRead::Missing : ReadRecordFile(path, &loaded, sizeof loaded, kSaveMagic);
    if (read == RecordRead::Loaded) {
        gSave = loaded;
        ClampSave(gSave);
        if (gSave.currentSlot != -1) {
            LoadProfile(gSave.currentSlot);
            return;
        }
    } else {
        if (read == RecordRead::Unreadable) FilesLeftAlone().insert(path);
        gSave.currentSlot = -1;
    }
    // A new save (or one without a player): the rest of the block stays as
    // read.
    FreshSaveTables(gSave, gResMgr);
    LoadProfile(-1);
}
