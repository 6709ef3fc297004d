/*
 * Turns each STATIC block entry into a HogStaticEntry, leaving the block structure and common keys
 * to the shared level reader.
 */
#include "game/levels/HogLevelFile.h"

#include "game/levels/LevelFileText.h"

bool ReadHogLevelFile(c_DRUX* platform, const char* fileName, std::vector<HogStaticEntry>* statics) {
    LevelFileText file(platform, fileName);
    if (!file.Loaded()) return false;
    ReadLevelBlocks(file, [&](int kind) {
        if (ReadCommonLevelKey(file, kind) || kind != TOK_STATIC) return;
        HogStaticEntry e;
        // The reads follow the order of values in the file, so moving one would shift all later
        // fields.
        e.sprite = file.NextName();
        e.x = file.NextFloat();
        e.y = file.NextFloat();
        e.depth = file.NextFloat();
        e.scale = file.NextFloat();
        e.name = file.NextName();
        statics->push_back(std::move(e));
    });
    return true;
}
