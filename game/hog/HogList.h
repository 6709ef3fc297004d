// The names a hidden-object level still wants found, in the order of their
// first appearance in the level file. Items of one name form one entry
// with a count; only the first lines are shown, and only those count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HOGListEntry {
    int32_t extraCount = 0;  // how many more of this name remain beyond one
    char name[64] = {};      // cut to 63 characters, as the items' names are
};

class HogList {
public:
    static constexpr int kShownLines = 5;

    void Clear() { entries_.clear(); }
    void Add(const char* name);
    // Later entries of an earlier entry's name fold into its count.
    void Merge();

    int Size() const { return int(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    int ShownLines() const { return Size() < kShownLines ? Size() : kShownLines; }
    const HOGListEntry& At(int i) const { return entries_[size_t(i)]; }

    // The shown line with exactly this name, or -1.
    int FindShown(const char* name) const;
    // One of the line's items was found: its count falls, or the line goes
    // and the lines below move up.
    void Take(int line);
    // "name(n)" with the number still to find when above one, else "name".
    std::string LineText(int line) const;

private:
    std::vector<HOGListEntry> entries_;
};
