// One board's live effects: 1,023 slots (slot 0 is never used), updated and
// drawn in slot order. An effect added to a full table is deleted at once;
// a finished effect's slot is free again within the same UpdateAll.
#pragma once

#include "game/FixedSlots.h"
#include "game/effects/cjAnim.h"

class cjAnimMgr {
public:
    static constexpr int kSlots = 1024;

    cjAnimMgr() = default;
    virtual ~cjAnimMgr() = default;
    cjAnimMgr(const cjAnimMgr&) = delete;
    cjAnimMgr& operator=(const cjAnimMgr&) = delete;

    // Takes ownership, also of an effect it has no room for.
    void Add(cjAnim* effect) { effects_.Add(effect); }
    void DrawAll() { effects_.DrawAll(); }
    void UpdateAll(float dt) { effects_.UpdateAll(dt); }
    int LiveCount() const { return effects_.LiveCount(); }

private:
    FixedSlots<cjAnim, kSlots> effects_;
};
