/*
 * Gathers OYSTER entries through the shared block reader and drops those that have neither an
 * animation name nor a valid kind.
 */
#include "game/levels/MemoryLevelFile.h"

#include "game/levels/LevelFileText.h"

bool ReadMemoryLevelFile(c_DRUX* platform, const char* fileName, std::vector<OysterEntry>* oysters) {
    LevelFileText file(platform, fileName);
    if (!file.Loaded()) return false;
    ReadLevelBlocks(file, [&](int kind) {
        if (ReadCommonLevelKey(file, kind) || kind != TOK_OYSTER) return;
        OysterEntry e;
        e.kind = file.NextInt();
        e.x = file.NextFloat();
        e.height = file.NextFloat();
        e.depth = file.NextFloat();
        e.animation = file.NextName();
        // Checked only after all five values are read, so a dropped shell leaves the tokenizer at
        // the next key.
        if (e.animation.empty() && (e.kind < 1 || e.kind > 8)) return;
        oysters->push_back(std::move(e));
    });
    return true;
}
