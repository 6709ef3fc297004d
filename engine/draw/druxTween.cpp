#include "engine/draw/druxTween.h"

#include <cassert>

druxArray<druxTween*> gTweens;

namespace {

// Frees the tweens still running when the program ends.
struct TweenListOwner {
    ~TweenListOwner() { RemoveTween(-1, false); }
} gTweenListOwner;

void Renumber(int from) {
    for (int i = from; i < gTweens.Count(); ++i) gTweens.At(i)->index = i;
}

druxTween* Append(float* target, float end, float duration, int type, float parameter, float time) {
    assert(duration > 0.0f && "a tween needs a duration above 0");
    assert(!((type == EASE_QUART_IN || type == EASE_QUART_OUT) && parameter == 0.0f) &&
           "the quart curves divide by their parameter");
    auto* tween = new druxTween;
    tween->target = target;
    tween->start = target ? *target : 0.0f;
    tween->end = end;
    tween->time = time;
    tween->duration = duration;
    tween->type = type;
    tween->parameter = parameter;
    tween->index = gTweens.Count();
    gTweens.Append(tween);
    return tween;
}

// Still at index after a callback ran? Callbacks may have removed it.
bool StillAt(int index, const druxTween* tween) { return index < gTweens.Count() && gTweens.Get(index) == tween; }

int FirstEnding() {
    for (int i = 0; i < gTweens.Count(); ++i) {
        if (gTweens.Get(i)->ending) return i;
    }
    return -1;
}

// One tween's frame.
void Advance(int index, float dt) {
    druxTween* tween = gTweens.Get(index);
    if (tween->time < 0.0f) {
        tween->time += dt;
        return;
    }
    const float f = tween->time / tween->duration;
    if (tween->target && tween->type != EASE_REPEAT) {
        *tween->target = EaseValue(tween->type, f, tween->start, tween->end, tween->parameter);
    }
    if (tween->step) {
        tween->step->Invoke();
        if (!StillAt(index, tween)) return;
    }
    tween->time += dt;
    if (f <= 1.0f) return;
    if (tween->type != EASE_REPEAT) {
        if (tween->target) *tween->target = tween->end;
        tween->ending = true;
        return;
    }
    tween->time = 0.0f;
    if (tween->repeat == 1) {
        tween->ending = true;
        return;
    }
    // Counted down before the callback, which may remove the tween.
    if (tween->repeat != 0) --tween->repeat;
    if (tween->finish) tween->finish->Invoke();
}

}  // namespace

druxTween::~druxTween() {
    delete finish;
    delete step;
}

druxTween* AddTween(float* target, float end, float duration, int type, float parameter,
                    Callbacks::Callback* finish, float delay) {
    druxTween* tween = Append(target, end, duration, type, parameter, -delay);
    tween->finish = finish;
    return tween;
}

druxTween* AddTweenWithStep(float* target, float end, float duration, int type, Callbacks::Callback* step,
                            Callbacks::Callback* finish, float parameter) {
    druxTween* tween = Append(target, end, duration, type, parameter, 0.0f);
    tween->step = step;
    tween->finish = finish;
    return tween;
}

void AdvanceTweens(float dt) {
    // The count is read again every time round: callbacks append.
    for (int i = 0; i < gTweens.Count(); ++i) Advance(i, dt);
    // In list order, which is the order they ended in. A tween is found
    // by its mark rather than by the index it had, since finish callbacks
    // may add and remove tweens meanwhile.
    for (int i = FirstEnding(); i >= 0; i = FirstEnding()) RemoveTween(i, true);
}

void RemoveTween(int index, bool callFinish) {
    if (index == -1) {
        for (druxTween* tween : gTweens) delete tween;
        gTweens.Clear();
        return;
    }
    if (index < 0 || index >= gTweens.Count()) return;
    druxTween* tween = gTweens.RemoveAt(index);
    Renumber(index);
    // Out of the list before its callback runs, so a callback that removes
    // tweens cannot delete this one a second time.
    if (callFinish && tween->finish) tween->finish->Invoke();
    delete tween;
}
