// A fixed table of owned objects that draw and step themselves: the board's
// effects and a message's letters. Slot 0 is never used, so it holds at
// most N - 1 objects; an object added to a full table is deleted at once.
// Objects are updated and drawn in slot order, and one that reports
// finished is deleted in the same UpdateAll, its slot free for the next Add.
//
// T has Draw() and Update(float dt) -> bool (true once finished).
#pragma once

template <typename T, int N>
class FixedSlots {
public:
    static constexpr int kSlots = N;

    FixedSlots() = default;
    ~FixedSlots() {
        for (T*& o : slots_) {
            delete o;
            o = nullptr;
        }
    }
    FixedSlots(const FixedSlots&) = delete;
    FixedSlots& operator=(const FixedSlots&) = delete;

    // Takes ownership; false when there was no room (the object is gone).
    bool Add(T* object) {
        if (!object) return false;
        for (int i = 1; i < N; ++i)
            if (!slots_[i]) {
                slots_[i] = object;
                return true;
            }
        delete object;
        return false;
    }
    void DrawAll() {
        for (int i = 1; i < N; ++i)
            if (slots_[i]) slots_[i]->Draw();
    }
    // True while any object is left.
    bool UpdateAll(float dt) {
        bool any = false;
        for (int i = 1; i < N; ++i) {
            if (!slots_[i]) continue;
            if (slots_[i]->Update(dt)) {
                delete slots_[i];
                slots_[i] = nullptr;
            } else {
                any = true;
            }
        }
        return any;
    }
    int LiveCount() const {
        int n = 0;
        for (int i = 1; i < N; ++i) n += slots_[i] != nullptr;
        return n;
    }
    // Slot 1 to N - 1; null when empty.
    const T* At(int slot) const { return slot > 0 && slot < N ? slots_[slot] : nullptr; }

private:
    T* slots_[N] = {};
};
