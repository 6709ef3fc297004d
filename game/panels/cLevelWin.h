// The result panel of a won or skipped level: score, total, time and time
// bonus, the cup, the records and the achievements, closed with its OK
// button.
//
// STAND-IN for the presentation work: Open shows nothing and the panel
// closes at the first left click 0.5 s after it opened. The level
// presentation completes it; the level screen's calls stay as they are.
// SetResults takes the played level's index and its elapsed time from the
// completion step (the profile's current level has moved on by then).
#pragma once

#include "engine/core/druxBasic.h"

class cLevelWin : public druxBasic {
public:
    void SetResults(int levelIndex, float elapsedSeconds, bool timeRecord, bool scoreRecord, int topTenRank,
                    bool dolphin, bool seahorse, bool seastar, bool turtle);
    void Open();
    void Update(float dt);
    void Draw() {}
    bool IsClosed() const { return state == kClosed; }

    static constexpr int kClosed = 10;
    int state = 0;
    float openTime = 0.0f;
    int levelIndex = 0;
    float elapsedSeconds = 0.0f;
    bool timeRecord = false, scoreRecord = false;
    int topTenRank = -1;
    bool badges[4] = {};
};
