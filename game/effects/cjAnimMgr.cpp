/*
 * Effects live in a fixed table where a null slot is a free one, so adding, drawing and updating
 * are plain scans from slot 1.
 */
#include "game/effects/cjAnimMgr.h"

#include "game/effects/cjAnim.h"

cjAnimMgr::~cjAnimMgr() {
    for (cjAnim*& e : slots_) {
        delete e;
        e = nullptr;
    }
}

void cjAnimMgr::Add(cjAnim* effect) {
    if (!effect) return;
    for (int i = 1; i < kSlots; ++i)
        if (!slots_[i]) {
            slots_[i] = effect;
            return;
        }
    // No slot was free: the effect is gone when Add returns, so a caller must not use its pointer
    // afterwards.
    delete effect;
}

void cjAnimMgr::DrawAll() {
    for (int i = 1; i < kSlots; ++i)
        if (slots_[i]) slots_[i]->Draw();
}

void cjAnimMgr::UpdateAll(float dt) {
    for (int i = 1; i < kSlots; ++i)
        if (slots_[i] && slots_[i]->Update(dt)) {
            delete slots_[i];
            slots_[i] = nullptr;
        }
}

int cjAnimMgr::LiveCount() const {
    int n = 0;
    for (int i = 1; i < kSlots; ++i) n += slots_[i] != nullptr;
    return n;
}
