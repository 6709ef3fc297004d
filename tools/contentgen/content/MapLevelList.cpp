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

// Where the pearls lie. The heroine waits above the current level's pearl
// and the crab beside it, stopping a little short of where it was sent; a
// new player sees the pearls of the levels played so far and the next one.
// So the pearls go back from the front of the sand, each a little farther
// back than the one before: the pearls already out are nearer than the
// heroine and the crab and show in front of them, and the steps are long
// enough for the crab, walking from the last pearl, to stop behind the new
// one. They go in rows, left to right like lines of text, each row rising
// a little toward its end.
//
// The first pearl lies alone at the back on the right: there the crab,
// coming from the front left of the screen where the map lets it in,
// stops left of the pearl and small enough to leave it in sight.
//
// A hovered pearl shows its level's name to its right (from 20 pixels
// right of it, about 200 pixels for the longest names): no pearl lies so
// far right that its name would run off the screen.
constexpr float kFirstX = 790.0f, kFirstY = 400.0f;
constexpr float kFrontY = 693.0f;  // the first row: its largest pearl ends its own size above the edge
constexpr float kRowRise = 20.0f;  // from row to row
constexpr float kRise = 14.0f;     // along a row, first place to last
constexpr float kRowLeft = 110.0f, kRowRight = 790.0f;
constexpr int kPlaces = 9;  // across a row; every other row has one fewer, set half a place aside

// Screen areas where no pearl's point may lie (left, top, right, bottom):
// beside the octopus; under the heroine where she asks whether to go on
// with a saved level, at the front left of the screen; and below the first
// pearl, where the heroine waiting at a pearl would float in front of it.
struct Area {
    float x1, y1, x2, y2;
    bool Holds(float x, float y) const { return x > x1 && x < x2 && y > y1 && y < y2; }
};
constexpr Area kKeepClear[] = {{0, 355, 195, 530}, {190, 550, 420, 700}, {kFirstX - 50, 425, kFirstX + 124, 510}};

float DepthOfScreenY(float y) { return (768.0f - y) * kMapSceneScale / 384.0f; }

struct Point {
    float x, y;
};

// The 80 pearls' screen points, in play order.
std::vector<Point> PearlPoints() {
    std::vector<Point> points{{kFirstX, kFirstY}};
    const float spacing = (kRowRight - kRowLeft) / float(kPlaces - 1);
    for (int row = 0; points.size() < 80; ++row) {
        const bool aside = row % 2 == 1;
        for (int place = 0; place < kPlaces - (aside ? 1 : 0) && points.size() < 80; ++place) {
            const float x = kRowLeft + spacing * (float(place) + (aside ? 0.5f : 0.0f));
            const float y = kFrontY - kRowRise * float(row) - kRise * (x - kRowLeft) / (kRowRight - kRowLeft);
            bool clear = true;
            for (const Area& a : kKeepClear) clear = clear && !a.Holds(x, y);
            if (clear) points.push_back({x, y});
        }
    }
    return points;
}

}  // namespace

std::vector<MapLevel> MapLevels() {
    Pool match3{MapLevelKind::Match3, "MATH3", {"level01", "level02", "level03", "level04", "level05", "level06"}};
    Pool duel{MapLevelKind::Duel, "MATH3", {"duel01"}};
    Pool hog{MapLevelKind::HiddenObject, "HOG", {"hog01", "hog02"}};
    Pool memory{MapLevelKind::Memory, "MEMORY", {"memory01", "memory02"}};
    Pool puzzle{MapLevelKind::Puzzle, "PUZZLE", {"puzzle01", "puzzle02"}};

    const std::vector<Point> points = PearlPoints();
    std::vector<MapLevel> levels;
    for (int i = 0; kPattern[i]; ++i) {
        Pool* pool = kPattern[i] == 'D' ? &duel : kPattern[i] == 'H' ? &hog : kPattern[i] == 'Y' ? &memory
                                                : kPattern[i] == 'P' ? &puzzle : &match3;
        char id[12];  // any int fits
        std::snprintf(id, sizeof id, "%02d", i + 1);
        const Point p = points[size_t(i)];
        levels.push_back({id, pool->kind, pool->word, pool->Take(), p.x, DepthOfScreenY(p.y)});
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
