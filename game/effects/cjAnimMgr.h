// One board's live effects: 1,023 slots (slot 0 is never used); an effect
// added to a full table is deleted at once.
#pragma once

class cjAnim;

class cjAnimMgr {
public:
    static constexpr int kSlots = 1024;

    cjAnimMgr() = default;
    virtual ~cjAnimMgr();
    cjAnimMgr(const cjAnimMgr&) = delete;
    cjAnimMgr& operator=(const cjAnimMgr&) = delete;

    void Add(cjAnim* effect);
    void DrawAll();
    void UpdateAll(float dt);
    int LiveCount() const;

private:
    cjAnim* slots_[kSlots] = {};
};
