/*
 * Resolves a path against folder listings held in memory. Find walks the components and asks
 * NamesIn for each folder on the way, which reads the disk only on the first request.
 */
#include "engine/platform/files/FolderListing.h"

#include <algorithm>

#include "engine/platform/files/FilePaths.h"

std::optional<std::string> FolderListing::Find(const std::string& relative) {
    std::string folder;  // below the root, as spelt on disk
    for (const std::string& component : PathComponents(relative)) {
        const Names& names = NamesIn(folder);
        const auto match = names.find(ToLowerAscii(component));
        if (match == names.end()) return std::nullopt;
        const std::vector<std::string>& spellings = match->second;
        const bool exact = std::find(spellings.begin(), spellings.end(), component) != spellings.end();
        // Going on with the disk's spelling gives "DATA/x" and "data/x" the same folders_ key when
        // only "Data" exists, so it is read once.
        folder = JoinPath(folder, exact ? component : spellings.front());
    }
    return folder.empty() ? root_ : JoinPath(root_, folder);
}

const FolderListing::Names& FolderListing::NamesIn(const std::string& folder) {
    const auto known = folders_.find(folder);
    if (known != folders_.end()) return known->second;

    // The entry is made before reading, so an unreadable folder is remembered as empty and not
    // tried again.
    Names& names = folders_[folder];
    ++foldersRead_;
    // A folder that cannot be read (or is a file) has no names.
    for (const std::string& name : FolderEntries(folder.empty() ? root_ : JoinPath(root_, folder)))
        names[ToLowerAscii(name)].push_back(name);
    // Capitals sort first: with "A.txt" and "a.txt" on disk, "A.TXT" resolves to "A.txt".
    for (auto& [lower, spellings] : names) std::sort(spellings.begin(), spellings.end());
    return names;
}
