#include "aquarium/cAquarium.h"

#include "aquarium/DepthToScreen.h"
#include "engine/draw/druxSprite.h"

cAquarium* gAquarium = nullptr;

namespace {

// The game kinds belong to the level screen.
void Release(AquaObj* object) {
    if (object && object->Kind() != AQUA_KIND_GAME) delete object;
}

}  // namespace

cAquarium::~cAquarium() { Clear(); }

void cAquarium::Clear() {
    delete background;
    background = nullptr;
    while (objects.Count() > 0) Release(objects.RemoveAt(0));
}

void cAquarium::AddObject(AquaObj* object) {
    if (object) objects.Append(object);
}

AquaObj* cAquarium::FindByKind(int kind) const {
    for (int i = 0; i < objects.Count(); ++i)
        if (objects.Get(i)->Kind() == kind) return objects.Get(i);
    return nullptr;
}

void cAquarium::RemoveFinished() {
    for (int i = 0; i < objects.Count();) {
        if (objects.Get(i)->IsFinished())
            Release(objects.RemoveAt(i));
        else
            ++i;
    }
}

void cAquarium::SortBackToFront() {
    // An insertion sort, stable: equal depths keep their order from frame to
    // frame instead of trading places (which would flicker), and a list
    // that was sorted last frame costs one pass.
    const int n = objects.Count();
    sortKeys_.resize(static_cast<size_t>(n));
    AquaObj** items = objects.Items();
    for (int i = 0; i < n; ++i) sortKeys_[size_t(i)] = DepthSortKey(items[i]->Position().z);
    for (int i = 1; i < n; ++i) {
        const float key = sortKeys_[size_t(i)];
        AquaObj* object = items[i];
        int j = i;
        for (; j > 0 && sortKeys_[size_t(j - 1)] < key; --j) {
            sortKeys_[size_t(j)] = sortKeys_[size_t(j - 1)];
            items[j] = items[j - 1];
        }
        sortKeys_[size_t(j)] = key;
        items[j] = object;
    }
}

void cAquarium::Update(float dt) {
    RemoveFinished();
    SortBackToFront();
    // Objects appended during this walk wait for the next frame. The list
    // is indexed afresh each time: an append may move its storage.
    const int count = objects.Count();
    for (int i = 0; i < count && i < objects.Count(); ++i) objects.Get(i)->Update(dt, objects);
}

void cAquarium::Draw() {
    if (background) background->DrawAt(0.0f, 0.0f);
    for (int i = 0; i < objects.Count(); ++i) objects.Get(i)->DrawShadow();
    for (int i = 0; i < objects.Count(); ++i)
        if (!objects.Get(i)->IsOnTop()) objects.Get(i)->Draw();
    for (int i = 0; i < objects.Count(); ++i)
        if (objects.Get(i)->IsOnTop()) objects.Get(i)->Draw();
}
