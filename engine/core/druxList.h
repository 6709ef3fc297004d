// Doubly linked list with a cursor, owning its items or not.
#pragma once

template <typename T>
class druxList {
public:
    druxList() = default;
    explicit druxList(bool owns) { Init(owns); }
    druxList(const druxList&) = delete;
    druxList& operator=(const druxList&) = delete;
    ~druxList() { Clear(); }

    void Init(bool owns) {
        Clear();
        owns_ = owns;
    }

    void PushFront(T* item) {
        Node* n = new Node{item, nullptr, head_};
        if (head_) head_->prev = n; else tail_ = n;
        head_ = n;
    }

    void PushBack(T* item) {
        Node* n = new Node{item, tail_, nullptr};
        if (tail_) tail_->next = n; else head_ = n;
        tail_ = n;
    }

    // Unlinks the first node (from the head) holding item; the item is
    // deleted when the list owns its items. A cursor standing on the node
    // moves on in the direction of the last walk, so a walk survives it.
    void Remove(T* item) {
        for (Node* n = head_; n; n = n->next) {
            if (n->item != item) continue;
            if (cursor_ == n) cursor_ = walkingBack_ ? n->prev : n->next;
            Unlink(n);
            if (owns_) delete item;
            return;
        }
    }

    void Clear() {
        while (head_) {
            Node* n = head_;
            head_ = n->next;
            if (owns_) delete n->item;
            delete n;
        }
        tail_ = cursor_ = nullptr;
    }

    bool Contains(const T* item) const {
        for (Node* n = head_; n; n = n->next)
            if (n->item == item) return true;
        return false;
    }
    bool Empty() const { return head_ == nullptr; }

    void StartAtHead() { cursor_ = head_; walkingBack_ = false; }
    void StartAtTail() { cursor_ = tail_; walkingBack_ = true; }

    // The item at the cursor; the cursor moves one node toward the tail.
    T* Next() {
        if (!cursor_) return nullptr;
        T* item = cursor_->item;
        cursor_ = cursor_->next;
        walkingBack_ = false;
        return item;
    }

    // The item at the cursor; the cursor moves one node toward the head.
    T* Prev() {
        if (!cursor_) return nullptr;
        T* item = cursor_->item;
        cursor_ = cursor_->prev;
        walkingBack_ = true;
        return item;
    }

private:
    struct Node {
        T* item;
        Node* prev;
        Node* next;
    };

    void Unlink(Node* n) {
        if (n->prev) n->prev->next = n->next; else head_ = n->next;
        if (n->next) n->next->prev = n->prev; else tail_ = n->prev;
        delete n;
    }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    Node* cursor_ = nullptr;
    bool owns_ = false;
    bool walkingBack_ = false;
};
