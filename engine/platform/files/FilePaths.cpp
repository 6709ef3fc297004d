/*
 * Builds paths as text and resolves them against the disk. JoinPath is the base of the rest: it
 * turns backslashes into '/', and both MakeAbsolutePath and FindIgnoringCase build their results
 * with it. FindIgnoringCase walks the output of PathComponents and scans a folder through
 * FolderEntries only where the exact name is missing. Failures come back as empty values, not
 * exceptions, and no state is kept between calls.
 */
#include "engine/platform/files/FilePaths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace {

std::string ForwardSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string CurrentFolder() {
    std::vector<char> buffer(256);
    for (;;) {
        if (::getcwd(buffer.data(), buffer.size())) return buffer.data();
        // ERANGE means the buffer was too small, so it doubles from 256 bytes. The size is tested
        // before the resize, so the last attempt is made with 2 MiB; any other error gives up at
        // once.
        if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

bool EqualIgnoringCase(const char* a, const std::string& b) {
    std::size_t i = 0;
    for (; a[i] && i < b.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    // Both must end together: "abc" against "ab" leaves the loop at i = 2 with 'c' still unread,
    // so they differ.
    return a[i] == '\0' && i == b.size();
}

std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, const std::string& component) {
    std::optional<std::string> best;
    for (const std::string& name : FolderEntries(folder.empty() ? "/" : folder)) {
        if (!EqualIgnoringCase(name.c_str(), component)) continue;
        // Folder entries arrive in no fixed order, so keeping the smallest match makes the result
        // the same on every run.
        if (!best || *best > name) best = name;
    }
    return best;
}

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return ForwardSlashes(name);
    std::string joined = ForwardSlashes(folder);
    if (joined.back() != '/') joined += '/';
    return joined + ForwardSlashes(name);
}

std::string MakeAbsolutePath(const char* path) {
    if (!path) {
        const std::string cwd = CurrentFolder();
        // Joining an empty name only adds the separator: "/game" becomes "/game/".
        return cwd.empty() ? cwd : JoinPath(cwd, "");
    }
    if (path[0] == '/' || path[0] == '\\') return ForwardSlashes(path);
    const std::string cwd = CurrentFolder();
    return cwd.empty() ? cwd : JoinPath(cwd, path);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

unsigned FileAttributesOf(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links: a link to a folder counts as a folder, and a dangling link as
    // nothing there.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
    return S_ISDIR(st.st_mode) ? kAttributeDirectory : kAttributeNormal;
}

std::vector<std::string> PathComponents(const std::string& relative) {
    std::vector<std::string> components;
    std::size_t start = 0;
    // Each pass moves start past the separator, and beyond size() after the last component, which
    // ends the loop. "a//b/" yields "a", "", "b", "" and keeps "a" and "b". A ".." is kept, so
    // callers must refuse it themselves if it matters.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        std::string component = relative.substr(start, end - start);
        start = end + 1;
        if (!component.empty() && component != ".") components.push_back(std::move(component));
    }
    return components;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    struct Closer {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::vector<std::string> names;
    // The deleter closes the folder on every way out; unique_ptr does not call it when opendir
    // returned null.
    const std::unique_ptr<DIR, Closer> dir(::opendir(folder.c_str()));
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    return names;
}

std::optional<std::string> FindIgnoringCase(const std::string& base, const std::string& relative) {
    std::string current = base;
    for (const std::string& component : PathComponents(relative)) {
        // An empty base stands for the root. Without the "/", JoinPath would return the component
        // alone, a path relative to the current folder.
        std::string exact = JoinPath(current.empty() ? "/" : current, component);
        // Trying the exact name first avoids a folder scan and lets it win over entries that
        // differ only in case.
        if (FileExists(exact)) {
            current = std::move(exact);
            continue;
        }
        const std::optional<std::string> found = FindEntryIgnoringCase(current, component);
        if (!found) return std::nullopt;
        current = JoinPath(current.empty() ? "/" : current, *found);
    }
    return current;
}

std::string ToLowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
