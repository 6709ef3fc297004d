// A player of the whole campaign: after every frame it looks at what the
// game shows and does what a player does next there, through the input
// queue: clicks through the splash pictures and the loading screen, gives
// its name, answers the balloons, plays the levels of its plan in order
// (each kind by its scripted player), reads the comics, looks at the
// statistics and their details, and once the plan is played leaves through
// the main menu's quit question.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "RoadApp.h"

namespace test {

class CampaignPlayer {
public:
    // levels: the level indexes to play, in order. Indexes beyond those
    // opened are opened with the map's typed code first.
    CampaignPlayer(std::string name, std::vector<int> levels) : name_(std::move(name)), plan_(std::move(levels)) {}

    // Once per frame, after the game's update; true ends the run early
    // (never: the game ends itself through its exit screen).
    bool Act(RoadApp& app);

    // What happened, for the test to check.
    std::vector<int> played;      // level indexes won, in order
    std::vector<int> comics;      // screen ids of the comics read, in order
    static constexpr int kDuel = -1;  // a match-3 level against an opponent
    std::map<int, int> kindOf;        // the game kind of each level won (or kDuel)
    bool statisticsSeen = false;  // the panel opened, revealed everything
    bool detailsSeen = false;     // and its records table
    bool exitScreen = false;
    int unlocks = 0;  // times the typed code was given

private:
    bool Busy(RoadApp& app) const;
    void OnMap(RoadApp& app);
    void OnLevel(RoadApp& app);
    void OnStatistics(RoadApp& app);
    void OnComic(RoadApp& app, int screen);
    bool Finished() const { return next_ >= plan_.size(); }

    std::string name_;
    std::vector<int> plan_;
    size_t next_ = 0;
    int lastComic_ = -1;
    bool recorded_ = false;  // the level under way was counted as played
    int kind_ = 0;           // of the level under way
    bool endStatistics_ = false;  // the panel opened once more at the end
};

}  // namespace test
