// Growable array used by every per-frame list of the engine and the game.
//
// The growth numbers are part of the contract (callers and tests depend on
// them): Reserve(n) grows as soon as n reaches the capacity, to n + 32 slots,
// and every fresh slot reads as zero. At(i) past the end appends.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

template <typename T>
class druxArray {
public:
    explicit druxArray(int initial = 0) {
        if (initial != 0) Reserve(initial);
    }

    druxArray(const druxArray& other) { CopyFrom(other); }
    druxArray(druxArray&& other) noexcept { Take(other); }
    druxArray& operator=(const druxArray& other) {
        if (this != &other) {
            Release();
            CopyFrom(other);
        }
        return *this;
    }
    druxArray& operator=(druxArray&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ~druxArray() { Release(); }

    // Grows at n == capacity too, so an append that would fill the last free
    // slot already makes room.
    void Reserve(int n) {
        if (n < capacity_) return;
        const int newCapacity = n + 32;
        T* block = AllocateZeroed(newCapacity);
        for (int i = 0; i < count_; ++i) new (&block[i]) T(std::move(items_[i]));
        for (int i = count_; i < newCapacity; ++i) new (&block[i]) T();
        FreeBlock();
        items_ = block;
        capacity_ = newCapacity;
    }

    // Writing past the end appends; the slots in between keep whatever the
    // storage holds (zero in storage never used).
    T& At(int i) {
        assert(i >= 0 && "druxArray::At needs an index >= 0");
        if (capacity_ < i + 1) Reserve(i + 1);
        if (i >= count_) count_ = i + 1;
        return items_[i];
    }

    const T& Get(int i) const {
        assert(i >= 0 && i < count_);
        return items_[i];
    }

    T Append(const T& item) {
        Reserve(count_ + 1);
        items_[count_] = item;
        ++count_;
        return item;
    }

    int Count() const { return count_; }
    int Capacity() const { return capacity_; }

    // Out-of-range indexes return a zero element and change nothing. The slot
    // past the new end keeps its old value.
    T RemoveAt(int i) {
        if (i < 0 || i >= count_) return T();
        T removed = std::move(items_[i]);
        for (int j = i; j + 1 < count_; ++j) items_[j] = std::move(items_[j + 1]);
        --count_;
        return removed;
    }

    // Keeps the block and its contents: a later At(0) sees the old element.
    void Clear() { count_ = 0; }

    T* Items() { return items_; }
    const T* Items() const { return items_; }
    T* begin() { return items_; }
    T* end() { return items_ + count_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + count_; }

private:
    static T* AllocateZeroed(int n) {
        void* raw = std::calloc(static_cast<std::size_t>(n), sizeof(T));
        if (!raw) throw std::bad_alloc();
        return static_cast<T*>(raw);
    }

    // Every slot of a block holds a constructed element, used or not.
    void FreeBlock() {
        if (!items_) return;
        for (int i = 0; i < capacity_; ++i) items_[i].~T();
        std::free(items_);
    }

    void Release() {
        FreeBlock();
        items_ = nullptr;
        capacity_ = 0;
        count_ = 0;
    }

    void CopyFrom(const druxArray& other) {
        if (other.capacity_ == 0) return;
        T* block = AllocateZeroed(other.capacity_);
        for (int i = 0; i < other.capacity_; ++i) new (&block[i]) T(other.items_[i]);
        items_ = block;
        capacity_ = other.capacity_;
        count_ = other.count_;
    }

    void Take(druxArray& other) {
        items_ = std::exchange(other.items_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        count_ = std::exchange(other.count_, 0);
    }

    T* items_ = nullptr;
    int capacity_ = 0;
    int count_ = 0;
};
