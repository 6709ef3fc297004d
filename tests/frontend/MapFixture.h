// The level map on the headless backend, inside the application object: a
// scratch folder with a small resource script (every language text the map
// says reads as its own key, so tests see which one was said; the bar's
// buttons have their sizes), an empty "map" scene and a level list; the map
// and stand-in screens for where it leads; frames run through the
// application's update and draw with scripted mouse and keys.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aquarium/PearlObj.h"
#include "frontend/cMap.h"
#include "launch/CApp.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

class Button;

// count MATH3 levels with ids "1", "2" ... and files "m1", "m2" ..., their
// pearls in rows of ten.
std::string LevelListOf(int count);

// A screen that only counts its activations.
class StandInScreen : public druxWidget {
public:
    void Enter() override { ++entered; }
    bool Update(float) override { return false; }
    int entered = 0;
};

class MapScreen : public HeadlessEngine {
protected:
    void SetUp() override;
    void TearDown() override;

    // The level list for Start (by default LevelListOf(80)).
    void WriteLevelList(const std::string& text) const;
    // Registers the screens (the map reads its list) and enters the map, as
    // the level screen's return does.
    void Start();

    // Frames of the application's update and draw; the first that satisfies
    // until ends the run early. The frames run.
    int Frames(int limit, const std::function<bool()>& until = {});
    // Runs frames until the condition holds; fails the test (with what)
    // when it does not within the limit.
    void WaitFor(const std::string& what, const std::function<bool()>& until, int limit = 60 * 30);
    // A press and a release two frames later, at a logical point.
    void Click(float x, float y);
    void ClickButton(const Button& button);
    // A tap: the move, the press and the release all in one frame.
    void Tap(float x, float y);
    void Key(int vk);
    // What the balloon says now: its text, which here is the key it came from.
    std::string Said() const;
    bool BalloonOpen() const;
    // The scene's pearls as "index:scale:frame" by level index, the scale
    // relative to the depth scale at their place.
    std::string Pearls() const;
    const PearlObj* PearlOf(int index) const;

    test::TempFolder folder_;
    std::unique_ptr<CApp> app_;
    cMap* map_ = nullptr;  // owned by app_
    StandInScreen* menu_ = nullptr;  // these by the test
    StandInScreen* options_ = nullptr;
    StandInScreen* comics_[3] = {};  // before level indexes 3, 5 and 30
    std::vector<std::unique_ptr<StandInScreen>> standIns_;
};
