// A game killed at any moment of a save (a crash, a kill, the power cut
// short of the disk) leaves in each file one whole record that it saved:
// never a short file, never a mix of two, and never a profile newer than
// the shared save, which is written first.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "RecordsFixture.h"
#include "SampleRecords.h"
#include "game/PlayerFiles.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSlot = 3;

// Save number k: each record carries k in fields of its own.
void Save(int k) {
    gSave = SampleSave(k, kSlot);
    gProfile = SampleProfile(k);
    SaveAll();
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
        if (Exists("user.cfg.tmp") || Exists("User_3.dat.tmp")) ++killedMidSave;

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
    const auto timed = Clock::now();
    for (int k = 0; k < 20; ++k) Save(0);
    const auto saveTime = (Clock::now() - timed) / 20;

    std::mt19937 random(1234);
    // Kills land anywhere in the first save or two of each child.
    std::uniform_int_distribution<long> delayUs(
        0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() / 2 + 100);
    const auto start = Clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        Lane& lane = lanes[size_t(kill) % std::size(lanes)];
        if (lane.child > 0) Check(lane, kill - int(std::size(lanes)));
        if (HasFatalFailure()) return;
        UseAppDataFolder(lane.folder);
        const int first = lane.next;
        lane.child = fork();
        ASSERT_GE(lane.child, 0);
        if (lane.child == 0)
            for (int k = first;; ++k) Save(k);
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
                kKills, seconds, std::chrono::duration<double, std::milli>(saveTime).count(), killedMidSave);
    EXPECT_GT(killedMidSave, kKills / 10) << "too few kills landed inside a save to show anything";
    EXPECT_LT(seconds, 60.0);
}

}  // namespace
