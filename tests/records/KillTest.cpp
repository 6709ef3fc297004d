// A game killed at any moment of a save (a crash, a kill, the power cut
// short of the disk) leaves in each file one whole record that it saved:
// never a short file, never a mix of two, and never a profile newer than
// the shared save, which is written first. Two games saving into one folder
// and killed together leave in each file a whole record of one of them. The
// next start removes the temporary files the killed saves left.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "RecordsFixture.h"
#include "SampleRecords.h"
#include "game/PlayerFiles.h"
#include "game/RecordFile.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSlot = 3;

// Save number k: each record carries k in fields of its own.
void Save(int k) {
    gSave = SampleSave(k, kSlot);
    gProfile = SampleProfile(k);
    SaveAll();
}

// The microseconds one save of both files takes here, the mean of 20.
long SaveMicroseconds() {
    const auto timed = Clock::now();
    for (int k = 0; k < 20; ++k) Save(0);
    return long(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - timed).count() / 20);
}

// In memory when the machine has a memory file system: what a kill can do
// to a file does not depend on the disk, but there every flush to the disk
// waits for the device, and a thousand kills would take a minute or more.
class Killed : public RecordsTest {
protected:
    Killed() {
        char pattern[] = "/dev/shm/tavril-kill-XXXXXX";
        root_ = ::mkdtemp(pattern) ? std::filesystem::path(pattern) : Scratch().Path() / "kill";
    }
    ~Killed() override {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // A pipe on which each child says it has saved once, so that the kill
    // falls among its saves however long the fork and a first save in new
    // memory took.
    class Ready {
    public:
        Ready() {
            if (::pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
        }
        ~Ready() {
            for (const int fd : fds_)
                if (fd >= 0) ::close(fd);
        }
        // In a child.
        void Say() const {
            const char c = 1;
            if (::write(fds_[1], &c, 1) != 1) _exit(1);
        }
        // In the parent, once every child is forked: true when all said so.
        bool WaitFor(int children) {
            ::close(fds_[1]);
            fds_[1] = -1;
            for (int heard = 0; heard < children;) {
                char c[2];
                const ssize_t n = ::read(fds_[0], c, size_t(children - heard));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) return false;
                heard += int(n);
            }
            return true;
        }

    private:
        int fds_[2];
    };

    // Each lane is one saving child at a time in a folder of its own. A
    // killed process takes a while to be torn down; with several lanes that
    // happens while the next lane's child runs.
    struct Lane {
        std::filesystem::path folder;
        pid_t child = -1;
        int next = 1;  // the number the next child starts saving from
        int lastProfile = 0;
    };

    // Reaps the lane's killed child and checks what it left.
    void Check(Lane& lane, int kill) {
        int status = 0;
        ASSERT_EQ(waitpid(lane.child, &status, 0), lane.child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        lane.child = -1;
        UseAppDataFolder(lane.folder);
        if (TemporaryFiles() > 0) ++killedMidSave;
        RemoveUnfinishedSaves();
        ASSERT_EQ(Listing(), "User_3.dat user.cfg") << "kill " << kill << ": the start-up removes what it left";

        LoadSave();
        const int saved = gSave.top10Score[0] - SampleSave(0, kSlot).top10Score[0];
        const int profile = gProfile.totalScore;
        ASSERT_EQ(Bytes(gSave), Bytes(SampleSave(saved, kSlot))) << "kill " << kill;
        ASSERT_EQ(Bytes(gProfile), Bytes(SampleProfile(profile))) << "kill " << kill;
        ASSERT_LE(profile, saved) << "kill " << kill << ": the profile is written after the shared save";
        ASSERT_GE(profile, lane.lastProfile) << "kill " << kill;
        ASSERT_EQ(ReadFile("user.cfg").size(), sizeof(SaveBlock));
        ASSERT_FALSE(Exists("user.cfg.bad") || Exists("User_3.dat.bad")) << "kill " << kill;
        lane.lastProfile = profile;
        lane.next = saved + 1;
    }

    // The temporary files in the folder of the current lane.
    int TemporaryFiles() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(Folder()))
            n += e.path().extension() == ".tmp";
        return n;
    }

    std::filesystem::path root_;
    int killedMidSave = 0;
};

TEST_F(Killed, WhileSavingLeavesOneWholeRecordInEachFile) {
    constexpr int kKills = 1000;
    Lane lanes[4];
    for (size_t i = 0; i < std::size(lanes); ++i) {
        lanes[i].folder = root_ / ("lane" + std::to_string(i));
        UseAppDataFolder(lanes[i].folder);
        Save(0);
    }
    const long saveUs = SaveMicroseconds();

    std::mt19937 random(1234);
    // Kills land anywhere in the next save or two of each child.
    std::uniform_int_distribution<long> delayUs(0, 3 * saveUs / 2 + 100);
    const auto start = Clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        Lane& lane = lanes[size_t(kill) % std::size(lanes)];
        if (lane.child > 0) Check(lane, kill - int(std::size(lanes)));
        if (HasFatalFailure()) return;
        UseAppDataFolder(lane.folder);
        const int first = lane.next;
        Ready ready;
        lane.child = fork();
        ASSERT_GE(lane.child, 0);
        if (lane.child == 0) {
            Save(first);
            ready.Say();
            for (int k = first + 1;; ++k) Save(k);
        }
        ASSERT_TRUE(ready.WaitFor(1));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(lane.child, SIGKILL);
    }
    for (Lane& lane : lanes) {
        Check(lane, kKills);
        if (HasFatalFailure()) return;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("[ figures  ] %d kills in %.2f s; a save of both files took %.2f ms; %d kills left a "
                "temporary file (killed mid-save)\n",
                kKills, seconds, double(saveUs) / 1000.0, killedMidSave);
    EXPECT_GT(killedMidSave, kKills / 10) << "too few kills landed inside a save to show anything";
    EXPECT_LT(seconds, 60.0);
}

// Two games of one player saving at once, into one folder: each round
// starts two children that save in a loop and kills both together. Each
// save has a number of its own (the first child's even, the second's odd,
// each round above the last), which both records carry.
class KilledTogether : public Killed {
protected:
    static constexpr int kRoundNumbers = 1000000;  // far more than a round saves

    struct Pair {
        std::filesystem::path folder;
        pid_t children[2] = {-1, -1};
        int round = 0;
        int lastSave = 0, lastProfile = 0;  // what the files held before this round
    };

    // Which child of which round saved number k: the round, and 0 or 1.
    static int RoundOf(int k) { return k / kRoundNumbers; }

    // A child's stderr, where a failing save says "not saved".
    std::filesystem::path ErrorsOf(const Pair& pair, int child) const {
        return pair.folder.parent_path() / (pair.folder.filename().string() + "-child" + std::to_string(child) + ".err");
    }

    void StartRound(Pair& pair, int round) {
        pair.round = round;
        UseAppDataFolder(pair.folder);
        pid_t group = 0;
        Ready ready;
        for (int c = 0; c < 2; ++c) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                setpgid(0, group);
                const int err = ::open(ErrorsOf(pair, c).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
                if (err >= 0) dup2(err, 2);
                Save(round * kRoundNumbers + c);
                ready.Say();
                for (int k = round * kRoundNumbers + c + 2;; k += 2) Save(k);
            }
            // Set on both sides of the fork, so neither can be killed outside the group.
            setpgid(child, group);
            if (group == 0) group = child;
            pair.children[c] = child;
        }
        ASSERT_TRUE(ready.WaitFor(2));
    }

    // Reaps both children of the pair and checks what they left.
    void Check(Pair& pair, int kill) {
        for (pid_t& child : pair.children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "a child ended by itself";
            child = -1;
        }
        UseAppDataFolder(pair.folder);
        std::set<pid_t> writers;
        for (const auto& e : std::filesystem::directory_iterator(Folder()))
            for (const char* target : {"user.cfg", "User_3.dat"})
                if (pid_t writer = 0; IsTemporaryOf(e.path().filename().string(), target, &writer)) writers.insert(writer);
        if (!writers.empty()) ++killedMidSave;
        if (writers.size() == 2) ++bothMidSave;
        RemoveUnfinishedSaves();
        ASSERT_EQ(Listing(), "User_3.dat user.cfg") << "kill " << kill << ": the start-up removes what both left";

        LoadSave();
        const int saved = gSave.top10Score[0] - SampleSave(0, kSlot).top10Score[0];
        const int profile = gProfile.totalScore;
        ASSERT_EQ(Bytes(gSave), Bytes(SampleSave(saved, kSlot))) << "kill " << kill;
        ASSERT_EQ(Bytes(gProfile), Bytes(SampleProfile(profile))) << "kill " << kill;
        // Either what was there before the round, or a record of this round's.
        for (const auto& [number, before] : {std::pair{saved, pair.lastSave}, std::pair{profile, pair.lastProfile}})
            ASSERT_TRUE(number == before || RoundOf(number) == pair.round)
                << "kill " << kill << ": " << number << " is no record of this round";
        if (RoundOf(saved) == pair.round && RoundOf(profile) == pair.round && saved % 2 != profile % 2) ++mixedWriters;
        pair.lastSave = saved;
        pair.lastProfile = profile;
    }

    int bothMidSave = 0;   // kills that left a temporary file of each child
    int mixedWriters = 0;  // kills after which the two files came from different children
};

TEST_F(KilledTogether, TwoGamesSavingIntoOneFolderLeaveAWholeRecordOfEitherInEachFile) {
    constexpr int kKills = 300;
    Pair pairs[3];
    for (size_t i = 0; i < std::size(pairs); ++i) {
        pairs[i].folder = root_ / ("pair" + std::to_string(i));
        UseAppDataFolder(pairs[i].folder);
        Save(0);
    }
    const long saveUs = SaveMicroseconds();

    std::mt19937 random(4321);
    // Kills land anywhere in the next few saves of the two children.
    std::uniform_int_distribution<long> delayUs(0, 4 * saveUs + 200);
    const auto start = Clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        Pair& pair = pairs[size_t(kill) % std::size(pairs)];
        if (pair.children[0] > 0) Check(pair, kill - int(std::size(pairs)));
        if (HasFatalFailure()) return;
        StartRound(pair, kill + 1);
        if (HasFatalFailure()) return;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(-pair.children[0], SIGKILL);
    }
    for (Pair& pair : pairs) {
        Check(pair, kKills);
        if (HasFatalFailure()) return;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (const Pair& pair : pairs)
        for (int c = 0; c < 2; ++c) {
            std::error_code ec;
            EXPECT_EQ(std::filesystem::file_size(ErrorsOf(pair, c), ec), 0u) << "a save failed: " << ErrorsOf(pair, c);
        }
    std::printf("[ figures  ] %d kills of two savers in %.2f s; a save of both files took %.2f ms; %d kills left "
                "a temporary file (mid-save), %d one of each saver; after %d the two files held records of "
                "different savers\n",
                kKills, seconds, double(saveUs) / 1000.0, killedMidSave,
                bothMidSave, mixedWriters);
    EXPECT_GT(killedMidSave, kKills / 10) << "too few kills landed inside a save to show anything";
    EXPECT_GT(mixedWriters, 0) << "the two savers never overlapped";
    EXPECT_LT(seconds, 60.0);
}

}  // namespace
