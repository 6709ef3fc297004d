#include "GeneratedGameFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "tools/contentgen/content/Content.h"

namespace test {

namespace {

// Holds an exclusive lock on a file for its lifetime: parallel test
// processes wait for the first one's folder instead of all generating.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_CREAT | O_RDWR, 0644)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);  // releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

// Changes whenever the program is linked again, and with it the generator.
std::string BuildStamp(const std::filesystem::path& exe) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(exe, ec).time_since_epoch().count();
    const auto size = std::filesystem::file_size(exe, ec);
    return std::to_string(std::hash<std::string>{}(exe.string() + "|" + std::to_string(time) + "|" +
                                                   std::to_string(size)));
}

}  // namespace

std::filesystem::path GeneratedGameFolder(std::string* error) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path base = std::filesystem::path(TAVRIL_BINARY_DIR) / "test-content";
    std::filesystem::create_directories(base, ec);
    const std::string prefix = exe.filename().string() + "-";
    const std::filesystem::path folder = base / (prefix + BuildStamp(exe));
    // Written last, so a folder left half-written by a crash is made again.
    const std::filesystem::path done = folder.string() + ".done";
    const std::filesystem::path lockFile = base / (prefix + "lock");

    FileLock lock(lockFile);
    if (std::filesystem::exists(done)) return folder;
    // Earlier builds' folders go.
    std::vector<std::filesystem::path> stale;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec))
        if (entry.path().filename().string().starts_with(prefix) && entry.path() != lockFile)
            stale.push_back(entry.path());
    for (const auto& path : stale) std::filesystem::remove_all(path, ec);
    contentgen::GameFolder game;
    if (!contentgen::BuildGameContent(game, error) || !game.Write(folder, error)) return {};
    ::close(::open(done.c_str(), O_CREAT | O_WRONLY, 0644));
    return folder;
}

}  // namespace test
