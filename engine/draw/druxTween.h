// Tweens: floats of the program eased toward an end value over a duration,
// optionally after a delay, all advanced once per frame from the
// application's update.
//
// Whoever keeps a tween's pointer may use it only while the tween lives: a
// tween is deleted when it ends or is removed. A tween writes through a raw
// pointer, so an owner that goes away first removes its tweens.
#pragma once

#include "engine/core/druxArray.h"
#include "engine/draw/Callbacks.h"
#include "engine/draw/EaseCurve.h"

struct druxTween {
    druxTween() = default;
    druxTween(const druxTween&) = delete;
    druxTween& operator=(const druxTween&) = delete;
    ~druxTween();

    float* target = nullptr;  // may be null: nothing is written
    float start = 0.0f;       // the target's value when the tween was made
    float end = 0.0f;
    float time = 0.0f;        // seconds since the start; negative while the delay runs
    float duration = 0.0f;    // seconds, above 0
    int type = EASE_LINEAR;
    int index = 0;            // its place in gTweens, kept current
    float parameter = 0.0f;   // p of the curves that take one
    int repeat = 0;           // periods of EASE_REPEAT; 0 repeats for ever
    Callbacks::Callback* finish = nullptr;  // owned
    Callbacks::Callback* step = nullptr;    // owned
    bool ending = false;      // past its end this frame: removed after the pass
};

// Every live tween, in the order made; the list owns them.
extern druxArray<druxTween*> gTweens;

// Starts from *target (0 for a null target) after `delay` seconds. Takes
// the finish callback. Duration must be above 0, and p not 0 for the quart
// curves (both divide by it).
druxTween* AddTween(float* target, float end, float duration, int type, float parameter,
                    Callbacks::Callback* finish, float delay);
// As AddTween without delay; the step callback runs after every value
// written. Takes both callbacks.
druxTween* AddTweenWithStep(float* target, float end, float duration, int type, Callbacks::Callback* step,
                            Callbacks::Callback* finish, float parameter);

// Once per frame. Callbacks may add tweens (advanced in the same pass) and
// remove them; the finish callbacks of the tweens that ended run after
// every tween has been advanced.
void AdvanceTweens(float dt);

// Deletes the tween at index, after its finish callback when callFinish; an
// index out of range does nothing. Index -1 deletes every tween and calls
// nothing.
void RemoveTween(int index, bool callFinish);
