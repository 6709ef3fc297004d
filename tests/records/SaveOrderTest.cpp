// What a save writes, and in which order: the shared save before the
// profile, each put in place whole by one rename.
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "SampleRecords.h"
#include "game/PlayerFiles.h"
#include "game/RecordFile.h"

namespace {

using SaveOrder = RecordsTest;

// A temporary file of this process's saves reads as "<target>'s own .tmp".
std::string Plain(const std::string& name) {
    // Slot 6 is the one the tests that compare events save under. A temporary file of another
    // process keeps its raw name, so it fails the comparison instead of passing for ours.
    for (const char* target : {"user.cfg", "User_6.dat"})
        if (pid_t writer = 0; IsTemporaryOf(name, target, &writer) && writer == getpid())
            return std::string(target) + "'s own .tmp";
    return name;
}

// The names that files were renamed to in the folder, in order.
class RenameWatch {
public:
    // Without IN_NONBLOCK the last read in Events would wait forever once the queue is empty.
    explicit RenameWatch(const std::filesystem::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // IN_MOVED_TO carries the new name of a rename, and IN_CLOSE_WRITE comes when a file
        // opened for writing is closed, so a temporary file shows up once, complete, before its
        // rename.
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~RenameWatch() {
        if (fd_ >= 0) close(fd_);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        // Aligned because events are read in place through a cast. A read fails if the buffer
        // can't hold the next event, and 4096 bytes hold several even with the longest file names.
        alignas(inotify_event) char buf[4096];
        ssize_t n;
        // Reading takes the events off the queue, so a second call returns only what happened
        // since the first.
        while ((n = read(fd_, buf, sizeof buf)) > 0)
            for (char* p = buf; p < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                names.push_back(std::string(e->mask & IN_MOVED_TO ? "renamed to " : "written ") + Plain(e->name));
                // Events vary in length: len counts the name with its padding of zero bytes, which
                // keeps the next event aligned.
                p += sizeof(inotify_event) + e->len;
            }
        return names;
    }
    bool Watching() const { return fd_ >= 0; }

private:
    int fd_;
};

TEST_F(SaveOrder, SharedSaveFirstThenTheProfileEachWrittenAsideAndRenamed) {
    LoadSave();  // makes the folder
    RenameWatch watch(Folder());
    ASSERT_TRUE(watch.Watching());
    gSave = SampleSave(0, 6);
    gProfile = SampleProfile(0);
    SaveAll();
    const std::vector<std::string> expected = {"written user.cfg's own .tmp", "renamed to user.cfg",
                                               "written User_6.dat's own .tmp", "renamed to User_6.dat"};
    // The whole list is compared, so an extra write or rename fails the test as well as a wrong
    // order.
    EXPECT_EQ(watch.Events(), expected);
}

TEST_F(SaveOrder, EachSaveWritesATemporaryFileOfItsOwn) {
    LoadSave();
    unsigned last = 0;  // the count in the name of the last save's temporary file
    {
        // Read here without RenameWatch, because Plain drops the count from the name and this test
        // needs it.
        const int fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ASSERT_GE(fd, 0);
        inotify_add_watch(fd, Folder().c_str(), IN_CLOSE_WRITE);
        gSave = SampleSave(0, 6);
        gProfile = SampleProfile(0);
        SaveAll();
        alignas(inotify_event) char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        close(fd);
        int written = 0;
        // A failed read gives -1, which max turns into an empty range; written then stays 0 and
        // the assertion below fails.
        for (const char* p = buf; p < buf + std::max<ssize_t>(n, 0); ++written) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            const std::string name = e->name, before = "User_6.dat." + std::to_string(getpid()) + ".";
            // stoul stops at the dot after the count: "User_6.dat.4242.5.tmp" in process 4242
            // gives 5. The profile is written last, so this is the newest count used.
            if (name.rfind(before, 0) == 0) last = unsigned(std::stoul(name.substr(before.size())));
            p += sizeof(inotify_event) + e->len;
        }
        ASSERT_EQ(written, 2);
    }
    // What another game's save, or a killed one, left under the names this
    // game's next saves would take.
    for (unsigned n = last + 1; n <= last + 4; ++n) WriteFile(TemporaryName("user.cfg", getpid(), n), "another's");
    gSave = SampleSave(1, 6);
    gProfile = SampleProfile(1);
    SaveAll();
    EXPECT_EQ(ReadFile("user.cfg"), Bytes(gSave)) << "saved past the names taken";
    EXPECT_EQ(ReadFile("User_6.dat"), Bytes(gProfile));
    for (unsigned n = last + 1; n <= last + 4; ++n)
        EXPECT_EQ(ReadFile(TemporaryName("user.cfg", getpid(), n)), "another's") << "never written into";
}

TEST_F(SaveOrder, StartUpRemovesWhatKilledSavesLeftAndNothingElse) {
    // Gives the id of a process that has ended. It must be reaped first, since an ended child
    // keeps its id until then.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string dead = std::to_string(ended), own = std::to_string(getpid()),
                      running = std::to_string(getppid());  // the test runner
    // Apart from the running game's file and the two records, each name to be kept misses the
    // pattern in one place: no id and count, a slot of two digits, another target, a count that is
    // no number, an ending after .tmp, or a sign or second dot before the id.
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {"user.cfg." + dead + ".0.tmp", true},
        {"User_0.dat." + dead + ".17.tmp", true},
        {"User_9.dat." + own + ".3.tmp", true},  // an earlier game of this id: this one saved nothing yet
        {"user.cfg." + running + ".0.tmp", false},  // a game still saving
        {"user.cfg", false},
        {"User_0.dat", false},
        {"user.cfg.tmp", false},
        {"user.cfg.bad", false},
        {"User_10.dat." + dead + ".0.tmp", false},
        {"notes." + dead + ".0.tmp", false},
        {"user.cfg." + dead + ".x.tmp", false},
        {"user.cfg." + dead + ".0.tmp.bad", false},
        {"user.cfg.-" + dead + ".0.tmp", false},
        {"user.cfg.." + dead + ".0.tmp", false},
    };
    for (const auto& f : files) WriteFile(f.name, "x");
    std::filesystem::create_directories(Folder() / ("User_1.dat." + dead + ".0.tmp"));  // not a file of ours
    RemoveUnfinishedSaves();
    for (const auto& f : files) EXPECT_EQ(Exists(f.name), !f.removed) << f.name;
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / ("User_1.dat." + dead + ".0.tmp")));
}

TEST_F(SaveOrder, NothingAtAllWithoutAPlayer) {
    LoadSave();
    RenameWatch watch(Folder());
    gProfile = SampleProfile(0);
    for (int slot : {-1, -2}) {
        gSave.currentSlot = slot;
        SaveAll();
    }
    // Called directly too, since SaveAll might return before it reaches the profile.
    WriteProfile(-1);
    EXPECT_EQ(watch.Events(), std::vector<std::string>{});
    EXPECT_EQ(Listing(), "");
}

// The file size limit fails a write part-way, as a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Ignored before the limit is lowered: by default SIGXFSZ ends the process, while ignored
        // it lets the write fail with an error.
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        // Copied to keep the hard limit, so that the destructor may raise the soft one again.
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

TEST_F(SaveOrder, AWriteThatFailsPartWayLeavesTheOldFileAndNoTemporaryOne) {
    const SaveBlock oldSave = SampleSave(0, 1);
    gSave = oldSave;
    gProfile = SampleProfile(0);
    SaveAll();

    gSave = SampleSave(1, 1);
    gProfile = SampleProfile(1);
    testing::internal::CaptureStderr();
    {
        // The limit holds for the whole process, so its scope ends before the test reads files or
        // reports anything.
        const FileSizeLimit limit(8000);  // room for a profile, not for the shared save
        SaveAll();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFile("user.cfg"), Bytes(oldSave)) << "left as it was";
    EXPECT_EQ(ReadFile("User_1.dat"), Bytes(SampleProfile(1))) << "the profile is saved all the same";
    EXPECT_EQ(Listing(), "User_1.dat user.cfg") << "the temporary file is gone";
    EXPECT_NE(said.find("user.cfg"), std::string::npos) << said;
    // One line in all: the failed shared save is reported once and the profile's save says
    // nothing.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
