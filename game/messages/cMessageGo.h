// The level's start banner: "attention" rises, then "go" swings in; the
// level screen starts the music on the update the banner reaches state 2.
//
// STAND-IN for the presentation work: the states run on their own timer
// (state 1 for 1.5 s, state 2 for exactly one update, then 3 for 0.5 s,
// then 0) and nothing is drawn. The level presentation completes the
// banner's states and looks; the level screen's calls stay as they are.
#pragma once

class cMessageGo {
public:
    void Start() {
        state = 1;
        timer = 0.0f;
    }
    int State() const { return state; }
    void Update(float dt);
    void Draw() {}

    int state = 0;
    float timer = 0.0f;
};
