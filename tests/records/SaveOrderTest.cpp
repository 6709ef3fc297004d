// What a save writes, and in which order: the shared save before the
// profile, each put in place whole by one rename.
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "SampleRecords.h"
#include "game/PlayerFiles.h"

namespace {

using SaveOrder = RecordsTest;

// The names that files were renamed to in the folder, in order.
class RenameWatch {
public:
    // Non-blocking, so that Events can drain the queue and stop. The folder must exist already,
    // since the watch is placed on it here.
    explicit RenameWatch(const std::filesystem::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~RenameWatch() {
        if (fd_ >= 0) close(fd_);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        alignas(inotify_event) char buf[4096];
        ssize_t n;
        // An empty queue makes read return -1, which ends the loop. Events are used up by reading,
        // so a second call gives just what came since.
        while ((n = read(fd_, buf, sizeof buf)) > 0)
            for (char* p = buf; p < buf + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                names.push_back(std::string(e->mask & IN_MOVED_TO ? "renamed to " : "written ") + e->name);
                // Entries vary in length: len counts the name with its zero padding, so it is
                // added to the fixed header to reach the next one.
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
    const std::vector<std::string> expected = {"written user.cfg.tmp", "renamed to user.cfg", "written User_6.dat.tmp",
                                               "renamed to User_6.dat"};
    EXPECT_EQ(watch.Events(), expected);
}

// Both -1 and -2 count as no player. The folder exists and is watched, so even a temporary file
// that was written and then removed would show up as an event.
TEST_F(SaveOrder, NothingAtAllWithoutAPlayer) {
    LoadSave();
    RenameWatch watch(Folder());
    gProfile = SampleProfile(0);
    for (int slot : {-1, -2}) {
        gSave.currentSlot = slot;
        SaveAll();
    }
    WriteProfile(-1);
    EXPECT_EQ(watch.Events(), std::vector<std::string>{});
    EXPECT_EQ(Listing(), "");
}

// The file size limit fails a write part-way, as a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that
        // the code under test can handle.
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        // Just the soft limit is lowered. The hard one stays, so the destructor may raise the
        // limit again without privileges.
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
        // The 5264 bytes of a profile fit under 8000, the 11580 of the shared save do not. The
        // limit holds for the whole process, so it is lifted before the results are checked.
        const FileSizeLimit limit(8000);  // room for a profile, not for the shared save
        SaveAll();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ReadFile("user.cfg"), Bytes(oldSave)) << "left as it was";
    EXPECT_EQ(ReadFile("User_1.dat"), Bytes(SampleProfile(1))) << "the profile is saved all the same";
    EXPECT_EQ(Listing(), "User_1.dat user.cfg") << "the temporary file is gone";
    EXPECT_NE(said.find("user.cfg"), std::string::npos) << said;
    // One failed file gives one line of message.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
