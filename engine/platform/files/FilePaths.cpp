/*
 * Turns names from content files into disk paths and looks them up with stat and directory scans.
 * JoinPath does the slash conversion that both the absolute paths and the lookup ignoring case
 * build on. That lookup goes down one folder per component and lists a folder only when the exact
 * spelling is missing. Case folding touches ASCII letters only, whatever the locale.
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
        // ERANGE means the buffer was too small, so it doubles from 256 bytes. Another error, or a
        // failure with more than 1 MiB, gives an empty string.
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
    // Both names must end together, so a mere prefix does not match.
    return a[i] == '\0' && i == b.size();
}

std::optional<std::string> FindEntryIgnoringCase(const std::string& folder, const std::string& component) {
    struct Closer {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, Closer> dir(::opendir(folder.empty() ? "/" : folder.c_str()));
    if (!dir) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!EqualIgnoringCase(entry->d_name, component)) continue;
        // readdir promises no order, so keeping the smallest name makes the choice repeatable:
        // README wins over Readme because 'E' sorts before 'e'.
        if (!best || *best > entry->d_name) best = entry->d_name;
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
        // Joining an empty name only adds the final slash: "/home" becomes "/home/".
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
    // stat follows symbolic links, so a link to a folder counts as a folder.
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
    return S_ISDIR(st.st_mode) ? kAttributeDirectory : kAttributeNormal;
}

std::optional<std::string> FindIgnoringCase(const std::string& base, const std::string& relative) {
    std::string current = base;
    std::size_t start = 0;
    // "a//b" gives "a", an empty component that is skipped, then "b". The last end equals size(),
    // so start becomes size() + 1 and the loop stops.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        const std::string component = relative.substr(start, end - start);
        start = end + 1;
        if (component.empty() || component == ".") continue;
        std::string exact = JoinPath(current.empty() ? "/" : current, component);
        if (FileExists(exact)) {
            current = std::move(exact);
            continue;
        }
        const std::optional<std::string> found = FindEntryIgnoringCase(current, component);
        if (!found) return std::nullopt;
        // The spelling found on disk becomes the folder in which the next component is looked up.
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
