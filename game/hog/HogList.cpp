/*
 * The list is built by a run of Add calls and one Merge, after which each name stands once and
 * Take counts it down as items are found.
 */
#include "game/hog/HogList.h"

#include <cstring>

#include "engine/resources/ScriptValues.h"

void HogList::Add(const char* name) {
    HOGListEntry e;
    script::CopyCut(e.name, sizeof e.name, name ? name : "");
    entries_.push_back(e);
}

void HogList::Merge() {
    for (size_t i = 0; i < entries_.size(); ++i)
        for (size_t j = i + 1; j < entries_.size();) {
            // After an erase j stays put, because the next entry has moved into its place: A, B,
            // A, A becomes A with an extraCount of 2, then B with 0.
            if (std::strcmp(entries_[j].name, entries_[i].name) == 0) {
                ++entries_[i].extraCount;
                entries_.erase(entries_.begin() + std::ptrdiff_t(j));
            } else {
                ++j;
            }
        }
}

int HogList::FindShown(const char* name) const {
    for (int i = 0; i < ShownLines(); ++i)
        if (std::strcmp(entries_[size_t(i)].name, name) == 0) return i;
    return -1;
}

// A line outside the list, such as the -1 of FindShown, changes nothing.
void HogList::Take(int line) {
    if (line < 0 || line >= Size()) return;
    HOGListEntry& e = entries_[size_t(line)];
    if (e.extraCount > 0)
        --e.extraCount;
    else
        entries_.erase(entries_.begin() + line);
}

// line must be from 0 to Size() - 1; an extraCount of 2 gives "name(3)".
std::string HogList::LineText(int line) const {
    const HOGListEntry& e = entries_[size_t(line)];
    if (e.extraCount <= 0) return e.name;
    return std::string(e.name) + "(" + std::to_string(e.extraCount + 1) + ")";
}
