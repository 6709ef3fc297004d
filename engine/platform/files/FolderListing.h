// The names in a source folder and in the folders below it, each folder read
// from the disk once, when a lookup first needs it, and kept. A name whose
// spelling differs from the disk (content names come lower-cased), or one
// that the folder does not have at all, is the common lookup: every read
// tries each source in turn, so reading the folder again for each would cost
// a whole folder scan per file. Content does not change while the game runs.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class FolderListing {
public:
    // root: the folder's real absolute path, as it is spelt on disk.
    explicit FolderListing(std::string root) : root_(std::move(root)) {}

    // relative ('/'-separated) below the root, resolved one component at a
    // time: the exact name when the folder has it, else the one entry whose
    // name matches ignoring ASCII case (the smallest such name when several
    // do). Nothing when a component has no match.
    std::optional<std::string> Find(const std::string& relative);

    // How many times a folder has been read from the disk so far.
    int FoldersRead() const { return foldersRead_; }

private:
    // The spellings on disk of every name in one folder, by the name in
    // lower case; each list sorted, so its first is the smallest.
    using Names = std::unordered_map<std::string, std::vector<std::string>>;

    // folder: below the root, as spelt on disk ("" for the root itself).
    const Names& NamesIn(const std::string& folder);

    std::string root_;
    std::unordered_map<std::string, Names> folders_;
    int foldersRead_ = 0;
};
