// The map's English texts: the hints of the bar's own buttons (the level
// names and the other hints are the level presentation's) and the heroine's
// lines: the greeting, the timed or
// untimed choice, the word on the statistics, the offer to continue a level
// left unfinished, a line before every level and, once all are open, after
// it. "\\n" breaks a line; the balloon holds three short ones. A line that
// names a place calls it by the name of the level it is said before, which
// the level's pearl and its level bar show.
#include <cstdio>

#include "tools/contentgen/content/LevelNames.h"
#include "tools/contentgen/content/MapLevels.h"

namespace contentgen {

namespace {

// The first levels teach the match-3 game; a level of another kind among
// them says its kind's first line. The line of every later level comes from
// its kind.
const char* const kTeaching[6] = {
    "Drag across three or\\nmore matching pieces\\nto collect the gold!",
    "Longer chains score\\nmore and fill the\\npower meter!",
    "Special pieces help.\\nClear all the gold\\nbefore time runs out!",
    "Bombs and lightning\\nclear a lot at once.\\nClick them!",
    "Well done so far!\\nThis board is bigger.\\nYou can do it!",
    "The reef needs help.\\nCollect the gold and\\nlet's find out why!",
};

const char* const kMatch3Lines[4] = {
    "Gold lies under these\\npieces. Chain them\\nand collect it all!",
    "A tricky board! Look\\nfor long chains\\nbefore you start.",
    "The gold glitters\\nhere. Let's gather it\\nbefore time is up!",
    "Crusts and chains\\nhold the pieces.\\nBreak them free!",
};
const char* const kDuelLines[2] = {
    "A grumpy guard is in\\nthe way. Beat it! Your\\nchains are weapons.",
    "Here comes a tough\\none. Win the duel\\nto open the path!",
};
const char* const kHogLines[2] = {
    "Something is hidden\\nhere. Find all the\\nthings on the list!",
    "What a mess! Find\\nthe lost things before\\ntime runs out.",
};
const char* const kMemoryLines[2] = {
    "These oysters hide\\npearls. Open two at\\na time to find pairs!",
    "Remember where\\neach pearl lies,\\nthen pair them!",
};
const char* const kPuzzleLines[2] = {
    "A picture lies in\\npieces. Drag them to\\ntheir places!",
    "Another picture in\\npieces! Put it\\nback together.",
};

std::string KindLine(MapLevelKind kind, int turn) {
    switch (kind) {
        case MapLevelKind::Duel: return kDuelLines[turn % 2];
        case MapLevelKind::HiddenObject: return kHogLines[turn % 2];
        case MapLevelKind::Memory: return kMemoryLines[turn % 2];
        case MapLevelKind::Puzzle: return kPuzzleLines[turn % 2];
        default: return kMatch3Lines[turn % 4];
    }
}

// A chapter's first level greets its place first.
const char* ShortKindLine(MapLevelKind kind) {
    switch (kind) {
        case MapLevelKind::Duel: return "Let's win the duel!";
        case MapLevelKind::HiddenObject: return "Let's find things!";
        case MapLevelKind::Memory: return "Let's pair pearls!";
        case MapLevelKind::Puzzle: return "Let's mend the picture!";
        default: return "Let's collect the gold!";
    }
}

std::string Key(const char* prefix, int number) {
    char key[64];
    std::snprintf(key, sizeof key, "%s%02d", prefix, number);
    return key;
}

}  // namespace

void AddMapTexts(ResourceScript& texts, const std::vector<MapLevel>& levels) {
    texts.Text("Hint_Play", "Play");
    texts.Text("Hint_NewGame", "New game");
    texts.Text("Hint_Achivments", "Statistics");

    texts.Text("MapDialog_HiIAmVenka", "Hi! I'm Tavril. The\\nsea's pearls are lost.\\nWill you help me?");
    texts.Text("MapDialog_Timeless", "Shall we race the\\nclock, or take all\\nthe time we want?");
    texts.Text("MapDialog_TimelessWarn", "No clock then! But\\nonly quick players\\nwin the best cups.");
    texts.Text("MapDialog_SeeTheAchievements", "Your first cup! See\\nyour cups and awards\\nin the statistics.");
    texts.Text("MapDialog_ContinueSavedGame", "You left a level\\nunfinished. Shall we\\ngo on where we were?");

    int turns[5] = {};
    for (size_t i = 0; i < levels.size(); ++i) {
        const MapLevel& l = levels[i];
        const int n = int(i) + 1;
        const std::string place = LevelName(int(i));

        std::string before;
        if (i < 6 && l.kind == MapLevelKind::Match3)
            before = kTeaching[i];
        else if (i % 10 == 0)
            before = std::string("Welcome to\\n") + place + "!\\n" + ShortKindLine(l.kind);
        else
            before = KindLine(l.kind, turns[int(l.kind)]++);
        texts.Text(Key("MapDialog_Before_Level_", n), before);
        texts.Text(Key("MapDialog_After_Level_", n),
                   std::string("Every pearl is back!\\n") + place + "\\nshines. Thank you!");
    }
}

}  // namespace contentgen
