// The 80 levels of the sample campaign. The story ties comics to level
// indexes (the hidden-object introduction before index 3, briefings before
// 5 and 30, comics after 56 and after the last), so every index is there.
// The first levels teach the match-3 game; after them the kinds mix, with a
// duel to close every chapter of ten. The kinds have only a few hand-made
// level files, so the list plays them again: each kind's files in turn,
// starting over after its first (teaching) one.
#include <cstdio>

#include "tools/contentgen/content/MapLevels.h"

namespace contentgen {

namespace {

struct Pool {
    MapLevelKind kind;
    const char* word;
    std::vector<const char*> files;
    size_t next = 0;

    const char* Take() {
        const char* f = files[next];
        next = next + 1 < files.size() ? next + 1 : (files.size() > 1 ? 1 : 0);
        return f;
    }
};

// One letter per level, ten to a chapter: M match-3, D duel, H hidden
// object, Y memory, P picture puzzle.
constexpr const char* kPattern =
    "MMMHMMPMYD"
    "MMPMHMYMMD"
    "MHMMPMYMMD"
    "MMYMHMPMMD"
    "MPMHMMYMMD"
    "MMHMPMMYMD"
    "MYMMHMPMMD"
    "MMPMHMYMMD";

// The pearls lie in eight rows of ten on the sea floor, from the front row
// to the back, the path turning at the end of each row; alternate rows are
// set half a place aside so that no pearl hides another. The map scene's
// rocks and coral stand left and right of them.
constexpr float kSceneScale = 1100.0f;  // the map scene's
constexpr float kFrontY = 750.0f, kRowRise = 24.0f;
constexpr float kLeftX = 230.0f, kSpacing = 68.0f;

float DepthOfScreenY(float y) { return (768.0f - y) * kSceneScale / 384.0f; }

}  // namespace

std::vector<MapLevel> MapLevels() {
    Pool match3{MapLevelKind::Match3, "MATH3", {"level01", "level02", "level03", "level04", "level05", "level06"}};
    Pool duel{MapLevelKind::Duel, "MATH3", {"duel01"}};
    Pool hog{MapLevelKind::HiddenObject, "HOG", {"hog01", "hog02"}};
    Pool memory{MapLevelKind::Memory, "MEMORY", {"memory01", "memory02"}};
    Pool puzzle{MapLevelKind::Puzzle, "PUZZLE", {"puzzle01", "puzzle02"}};

    std::vector<MapLevel> levels;
    for (int i = 0; kPattern[i]; ++i) {
        Pool* pool = kPattern[i] == 'D' ? &duel : kPattern[i] == 'H' ? &hog : kPattern[i] == 'Y' ? &memory
                                                : kPattern[i] == 'P' ? &puzzle : &match3;
        const int row = i / 10, place = row % 2 == 0 ? i % 10 : 9 - i % 10;
        char id[12];  // any int fits
        std::snprintf(id, sizeof id, "%02d", i + 1);
        const float x = kLeftX + kSpacing * float(place) + (row % 2 ? kSpacing / 2.0f : 0.0f);
        levels.push_back({id, pool->kind, pool->word, pool->Take(), x, DepthOfScreenY(kFrontY - kRowRise * float(row))});
    }
    return levels;
}

std::string LevelListText(const std::vector<MapLevel>& levels) {
    std::string s =
        "// The levels in play order: id, game kind and level file, the pearl's x and depth on the map.\n";
    for (const MapLevel& l : levels)
        s += "LEVEL \"" + l.id + "\"\n{\n\tGAME " + l.kindWord + " \"" + l.file + "\"\n\tOTHER 0 0 0 0\n\tPEARL " +
             FormatNumber(l.pearlX) + " " + FormatNumber(l.pearlZ) + "\n}\n";
    return s;
}

}  // namespace contentgen
