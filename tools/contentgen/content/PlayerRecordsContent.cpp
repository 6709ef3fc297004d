// What the player records read from the game folder: "settings.txt" with a
// new player's life and mana for the duel, the name of an unused slot, and
// the record tables a new save file starts from (the top ten, each level's
// best score and best time with their holders), so a first player has
// records to beat from the start. Every best time is positive: a level's
// time record falls only to a faster time, so 0 could never be beaten.
#include <cstdio>

#include "tools/contentgen/content/Content.h"

namespace contentgen {

namespace {

constexpr const char* kHolders[] = {"Marina", "Captain Coral", "Finn",  "Pearl",  "Old Tortuga", "Nemo Jr",
                                    "Shelly", "Bubbles",       "Ondine", "Kelpie", "Barnacle Bob", "Laguna"};
constexpr int kHolderCount = int(sizeof kHolders / sizeof kHolders[0]);

std::string Key(const char* stem, int n) {
    char key[48];
    std::snprintf(key, sizeof key, "%s_%02d", stem, n);
    return key;
}

}  // namespace

bool AddPlayerRecordsContent(GameFolder& game, std::string* /*error*/) {
    game.AddText(Source::Root, "settings.txt", "playerLife=20;\nplayerMana=10;\n");

    game.Script(Source::Script, kMainScript).Include("records.zev");
    ResourceScript& texts = game.Script(Source::Lang, "records.zev");
    texts.Comment("The unused slot's name and the tables a new save file starts from.");
    texts.Text("Emptily", "- empty -");
    for (int n = 1; n <= 10; ++n) {
        texts.Text(Key("BestTop10Score", n), std::to_string(60000 - (n - 1) * 5000));
        texts.Text(Key("BestTop10ScorePlayer", n), kHolders[(n - 1) % kHolderCount]);
    }
    for (int n = 1; n <= 80; ++n) {
        // Later levels are longer and give more points; the times wander a
        // little so the table does not look machine-made.
        const int score = 1500 + n * 250 + (n * 37) % 400;
        const int tenths = 1800 + n * 30 + (n * 53) % 600 + 5 * (n % 2);
        texts.Text(Key("BestLevelScore", n), std::to_string(score));
        texts.Text(Key("BestLevelScorePlayer", n), kHolders[(n * 5) % kHolderCount]);
        texts.Text(Key("BestLevelTime", n), std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
        texts.Text(Key("BestLevelTimePlayer", n), kHolders[(n * 7 + 3) % kHolderCount]);
    }
    return true;
}

}  // namespace contentgen
