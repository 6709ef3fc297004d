#include "game/SettingsFile.h"

#include <cstdio>

#include "game/ProfileBlock.h"

void ReadSettingsFile(const char* path, ProfileBlock& profile) {
    int life = 0, mana = 0;
    std::FILE* f = std::fopen(path, "r");
    if (!f) {
        profile.playerLife = 20;
        profile.playerMana = 0;
        return;
    }
    // Each call stops at the first mismatch and leaves its value as it is;
    // the second starts wherever the first stopped.
    (void)std::fscanf(f, "playerLife=%d;\n", &life);
    (void)std::fscanf(f, "playerMana=%d;", &mana);
    std::fclose(f);
    profile.playerLife = life;
    profile.playerMana = mana;
}

void ReadSettingsLife(const char* path, ProfileBlock& profile) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) {
        profile.playerLife = 20;
        return;
    }
    int life = 0;
    if (std::fscanf(f, "playerLife=%d;", &life) == 1) profile.playerLife = life;
    std::fclose(f);
}
