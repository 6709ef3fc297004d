/*
 * Turns a fixed-size memory image into a file and back, so that a save cut short does not replace
 * a good record. A load reads into a buffer, checks the head, and copies to the caller's record
 * only when that passes; a file that fails the check is renamed aside. A save fills a new
 * temporary file, flushes it, renames it over the target and then flushes the folder, in that
 * order. The cleanup parses the same temporary names that saves build, so the naming and the
 * parsing must change together.
 */
#include "game/RecordFile.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "game/RecordLayout.h"

namespace {

// With error 0 the system's text is left out, for failures that have no errno, such as a short
// file.
void Report(const std::string& path, const char* what, int error = 0) {
    if (error)
        std::fprintf(stderr, "tavril: %s: %s: %s\n", path.c_str(), what, std::strerror(error));
    else
        std::fprintf(stderr, "tavril: %s: %s\n", path.c_str(), what);
}

// Reads up to size bytes; -1 on a read error (errno set).
long ReadUpTo(int fd, unsigned char* into, std::size_t size) {
    std::size_t got = 0;
    // One read may give fewer bytes than asked, so it repeats until size is reached or the file
    // ends. A file shorter than size gives its own length, not an error.
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long>(got);
}

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, and callers report errno, so one is put there; the
            // loop also cannot spin without progress.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The first free name of <path>.bad, .bad1, .bad2, ...; the rename itself
// refuses to replace a file, so no check-then-rename race loses an older one.
// 0, or the errno of the failure.
int MoveAside(const std::string& path, std::string* movedTo) {
    int error = EEXIST;
    // Only a name already taken leads to another try; other errors end the loop at once. If .bad
    // to .bad9999 are all taken, EEXIST itself is returned as the failure.
    for (int n = 0; n < 10000 && error == EEXIST; ++n) {
        const std::string name = path + ".bad" + (n ? std::to_string(n) : std::string());
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            *movedTo = name;
            return 0;
        }
        error = errno;
    }
    return error;
}

std::string FolderOf(const std::string& path) {
    // "/a/user.cfg" gives "/a", "/user.cfg" gives "/", and a bare "user.cfg" gives the current
    // folder.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is on the disk only once its folder is.
bool FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool RecordHeadValid(const void* bytes, std::size_t bytesRead, std::size_t recordSize, const char (&magic)[8]) {
    // The 16 is the 8-byte magic word plus two 4-byte format words; a smaller record would make
    // the copies below read past its end.
    if (bytesRead < recordSize || recordSize < 16) return false;
    const auto* b = static_cast<const unsigned char*>(bytes);
    int32_t format1 = 0, format2 = 0;
    std::memcpy(&format1, b + 8, 4);
    std::memcpy(&format2, b + 12, 4);
    return std::memcmp(b, magic, 8) == 0 && format1 == kRecordFormat1 && format2 == kRecordFormat2;
}

RecordRead ReadRecordFile(const std::string& path, void* record, std::size_t size, const char (&magic)[8]) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Only a file that does not exist counts as missing. One barred by its permissions, for
        // example, is Unreadable, which PlayerFiles.cpp uses to keep later saves off it.
        if (errno == ENOENT) return RecordRead::Missing;
        Report(path, "cannot be opened; left alone and not saved over in this run", errno);
        return RecordRead::Unreadable;
    }
    std::vector<unsigned char> bytes(size);
    const long got = ReadUpTo(fd, bytes.data(), size);
    // Kept before close, which may change errno.
    const int readError = errno;
    ::close(fd);
    if (got < 0) {
        Report(path, "cannot be read; left alone and not saved over in this run", readError);
        return RecordRead::Unreadable;
    }
    if (RecordHeadValid(bytes.data(), static_cast<std::size_t>(got), size, magic)) {
        std::memcpy(record, bytes.data(), size);
        return RecordRead::Loaded;
    }
    // With enough bytes read, the check can only have failed on the magic or format words. For a
    // 5264-byte record, a 5000-byte file is "too short".
    const char* why = static_cast<std::size_t>(got) < size ? "too short" : "not a record of this game";
    std::string movedTo;
    if (const int error = MoveAside(path, &movedTo)) {
        Report(path, (std::string(why) + ", and cannot be moved aside; left alone and not saved over in this run")
                         .c_str(), error);
        return RecordRead::Unreadable;
    }
    Report(path, (std::string(why) + "; moved aside to " + movedTo + " and read as missing").c_str());
    return RecordRead::MovedAside;
}

namespace {

// A new temporary file for path that no other save writes: named by this
// process and a count of its saves, and made only when no such file is
// there. A name left by an earlier process of the same id is skipped.
int OpenTemporary(const std::string& path, std::string* temporary) {
    // The count goes up with each try, not each save, so a name that is taken is not tried again.
    static unsigned saves = 0;
    constexpr int kTries = 100;
    int error = 0;
    for (int tries = 0; tries < kTries; ++tries) {
        *temporary = TemporaryName(path, ::getpid(), saves++);
        const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        error = errno;
        if (error != EEXIST && error != EINTR) break;
    }
    errno = error;
    return -1;
}

// Digits only, as a process id or a count: no sign, no blanks, at least one.
bool ParseNumber(const std::string& text, long long* value) {
    // Ten digits are at most 9999999999, which cannot overflow a long long, and they hold every
    // 32-bit count.
    if (text.empty() || text.size() > 10) return false;
    long long v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    *value = v;
    return true;
}

// Signal 0 sends nothing and only tests that the process exists. Failing with EPERM means it runs
// under another user, so only ESRCH counts as ended.
bool ProcessEnded(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string TemporaryName(const std::string& target, pid_t pid, unsigned n) {
    return target + "." + std::to_string(pid) + "." + std::to_string(n) + ".tmp";
}

bool IsTemporaryOf(const std::string& name, const std::string& target, pid_t* writer) {
    static const std::string kEnd = ".tmp";
    // The length test comes first: it keeps the index and the subtraction below in range and
    // leaves at least one character between the dot and ".tmp".
    if (name.size() <= target.size() + 1 + kEnd.size() || name.compare(0, target.size(), target) != 0 ||
        name[target.size()] != '.' || name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) != 0)
        return false;
    // For target "user.cfg", "user.cfg.412.3.tmp" leaves "412.3": writer 412, count 3. A further
    // dot would land in the count and be refused there.
    const std::string middle = name.substr(target.size() + 1, name.size() - target.size() - 1 - kEnd.size());
    const std::size_t dot = middle.find('.');
    long long pid = 0, n = 0;
    if (dot == std::string::npos || !ParseNumber(middle.substr(0, dot), &pid) ||
        !ParseNumber(middle.substr(dot + 1), &n) || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    *writer = static_cast<pid_t>(pid);
    return true;
}

int RemoveLeftoverTemporaryFiles(const std::string& folder, const std::vector<std::string>& targets) {
    // Names are collected first and removed after the walk, so the folder does not change while it
    // is being read. A folder that cannot be opened gives no names and a result of 0.
    std::vector<std::string> leftovers;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const std::string& target : targets) {
            pid_t writer = 0;
            if (!IsTemporaryOf(name, target, &writer)) continue;
            // A leftover whose writer had the id this process now has would look alive to
            // ProcessEnded, hence the separate test. It would also match this process's own save
            // in progress, so the cleanup must run before any save.
            if (writer == ::getpid() || ProcessEnded(writer)) leftovers.push_back(name);
            break;
        }
    }
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    int removed = 0;
    for (const std::string& name : leftovers) {
        // Only regular files: a folder or a link of that name is not ours.
        struct stat st {};
        const std::string path = prefix + name;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

bool WriteRecordFile(const std::string& path, const void* record, std::size_t size) {
    std::string temporary;
    const int fd = OpenTemporary(path, &temporary);
    if (fd < 0) {
        Report(temporary, "cannot be made; not saved", errno);
        return false;
    }
    // The data must be on the disk before the rename, or a power loss could leave the new name on
    // incomplete contents.
    const bool written = WriteAll(fd, static_cast<const unsigned char*>(record), size) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    // The rename runs only when writing, flushing and closing all succeeded; until then the old
    // file is untouched.
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // A failed write or flush has its errno kept from before close; otherwise errno still
        // comes from the close or rename that failed. It is read before unlink can change it.
        const int error = !written ? writeError : errno;
        ::unlink(temporary.c_str());
        Report(path, "not saved; the file stays as it was", error);
        return false;
    }
    // The new file is in place; only a power loss right now could still lose
    // the rename, which a failing folder flush cannot undo.
    if (!FlushFolder(FolderOf(path))) Report(FolderOf(path), "cannot be flushed to the disk", errno);
    return true;
}
