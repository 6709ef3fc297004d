#include "engine/platform/files/FolderListing.h"

#include <dirent.h>

#include <algorithm>
#include <memory>

#include "engine/platform/files/FilePaths.h"

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

std::optional<std::string> FolderListing::Find(const std::string& relative) {
    std::string folder;  // below the root, as spelt on disk
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string component = relative.substr(start, end - start);
        start = end + 1;
        if (component.empty() || component == ".") continue;

        const Names& names = NamesIn(folder);
        const auto match = names.find(ToLowerAscii(component));
        if (match == names.end()) return std::nullopt;
        const std::vector<std::string>& spellings = match->second;
        const bool exact = std::find(spellings.begin(), spellings.end(), component) != spellings.end();
        folder = JoinPath(folder, exact ? component : spellings.front());
    }
    return folder.empty() ? root_ : JoinPath(root_, folder);
}

const FolderListing::Names& FolderListing::NamesIn(const std::string& folder) {
    const auto known = folders_.find(folder);
    if (known != folders_.end()) return known->second;

    Names& names = folders_[folder];
    ++foldersRead_;
    const std::string path = folder.empty() ? root_ : JoinPath(root_, folder);
    // A folder that cannot be read (or is a file) has no names.
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(path.c_str()));
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        names[ToLowerAscii(name)].push_back(name);
    }
    for (auto& [lower, spellings] : names) std::sort(spellings.begin(), spellings.end());
    return names;
}
