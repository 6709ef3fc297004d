// The map's English texts: each level's name (its pearl's tooltip), the
// hints of the map's bar and the heroine's lines: the greeting, the timed or
// untimed choice, the word on the statistics, the offer to continue a level
// left unfinished, a line before every level and, once all are open, after
// it. "\\n" breaks a line; the balloon holds three short ones.
#include <cstdio>

#include "tools/contentgen/content/MapLevels.h"

namespace contentgen {

namespace {

const char* const kPlaces[8] = {"Sunny Shallows", "Coral Garden", "Kelp Forest", "Shell Beach",
                                "Sunken Ship",    "Twilight Reef", "Octopus Caves", "Pearl Trench"};
const char* const kSpots[10] = {"Gate", "Sandbar", "Arch", "Hollow", "Ridge",
                                "Grotto", "Terrace", "Crossing", "Lookout", "Heart"};

// The first levels teach; the line of every other level comes from its kind.
const char* const kTeaching[6] = {
    "Drag across three or more\\nmatching pieces to collect\\nthe gold under them!",
    "Longer chains score more\\nand fill the power meter.\\nOn to the next pearl!",
    "Special pieces help a lot.\\nClear every gold cell\\nbefore the time runs out!",
    "Things have gone missing here.\\nFind everything on the list\\nand click it!",
    "Well done so far!\\nThis board is a little\\nbigger. You can do it!",
    "The reef needs our help.\\nCollect the gold and\\nlet's find out why!",
};

const char* const kMatch3Lines[4] = {
    "Gold lies under these pieces.\\nChain them up and\\ncollect it all!",
    "A tricky board! Look for\\nlong chains before\\nyou start.",
    "The gold glitters here.\\nLet's gather it before\\nthe time is up!",
    "Crusts and chains hold\\nthe pieces. Break them\\nwith clever moves!",
};
const char* const kDuelLines[2] = {
    "A grumpy guard blocks the way.\\nBeat it in a duel:\\nyour chains are your weapons!",
    "Here comes a tough one.\\nWin the duel and the\\npath is open again!",
};
const char* const kHogLines[2] = {
    "Something is hidden here.\\nLook closely and find\\neverything on the list!",
    "What a mess! Find the\\nlost things before\\nthe time runs out.",
};
const char* const kMemoryLines[2] = {
    "These oysters hide pearls.\\nOpen two at a time and\\nfind the pairs!",
    "Remember where each\\npearl lies, then match\\nthem all!",
};
const char* const kPuzzleLines[2] = {
    "A picture lies in pieces.\\nDrag them to their places\\nand turn them right!",
    "Another broken picture!\\nPut it together again,\\npiece by piece.",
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
        case MapLevelKind::HiddenObject: return "Let's find the lost things!";
        case MapLevelKind::Memory: return "Let's pair up the pearls!";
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
    texts.Text("Hint_Menu", "Main\\nmenu");
    texts.Text("Hint_NewGame", "New\\ngame");
    texts.Text("Hint_Achivments", "Statistics");
    texts.Text("Hint_Settings", "Options");
    texts.Text("Hint_Help", "Help");

    texts.Text("MapDialog_HiIAmVenka", "Hi! I'm Tavril. The pearls\\nof the sea are lost, and\\nI need your help!");
    texts.Text("MapDialog_Timeless", "Shall we race the clock,\\nor take all the time\\nwe want?");
    texts.Text("MapDialog_TimelessWarn", "No clock then! But only\\nquick players win the\\nbest cups.");
    texts.Text("MapDialog_SeeTheAchievements", "Your first cup! See your\\ncups and awards on the\\nstatistics panel.");
    texts.Text("MapDialog_ContinueSavedGame", "You left a level unfinished.\\nShall we go on where\\nwe stopped?");

    int turns[5] = {};
    for (size_t i = 0; i < levels.size(); ++i) {
        const MapLevel& l = levels[i];
        const int n = int(i) + 1;
        const char* place = kPlaces[(i / 10) % 8];
        texts.Text(Key("LevelName_", n), std::to_string(n) + ". " + place + " - " + kSpots[i % 10]);

        std::string before;
        if (i < 6)
            before = kTeaching[i];
        else if (i % 10 == 0)
            before = std::string("Welcome to\\n") + place + "!\\n" + ShortKindLine(l.kind);
        else
            before = KindLine(l.kind, turns[int(l.kind)]++);
        texts.Text(Key("MapDialog_Before_Level_", n), before);
        texts.Text(Key("MapDialog_After_Level_", n),
                   std::string("Every pearl is back and\\n") + place + "\\nshines again. Thank you!");
    }
}

}  // namespace contentgen
