// File-described animations read from generated ZOT files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/draw/druxAnimZOT.h"
#include "engine/platform/c_DRUX.h"
#include "tools/contentgen/ZotFile.h"

namespace {

// Mounts a fresh temporary folder as a file source, so a test can write a ZOT file and open it by
// bare name. The destructor works backwards: unmount, delete the folder, and last drop the engine
// reference, because drux_ is still needed for the unmount.
class ZotAnimation : public ::testing::Test {
protected:
    ZotAnimation() : drux_(AcquireDrux(1)) {
        // mkdtemp replaces the six X characters in place, so it needs a writable string rather
        // than a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "tavril-zot-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        drux_->MountSource(root_.string().c_str(), false);
    }
    ~ZotAnimation() override {
        drux_->UnmountSource(root_.string().c_str());
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
        drux_->DropRef();
    }
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the caller opens it. Writing to an existing name replaces the old text.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    c_DRUX* drux_;
    std::filesystem::path root_;
};

TEST_F(ZotAnimation, FramesHotSpotsAndPictures) {
    contentgen::ZotAnimation z;
    z.pictureBase = "osmi_";
    z.originX = 50;
    z.originY = 60;
    z.fps = 10;
    // Fields are picture, offset x and y, source x and y, width and height. Frames 0 and 1 share
    // picture 0, hence two pictures for three frames.
    z.frames = {{0, 10, 20, 0, 0, 30, 40}, {0, 0, 0, 30, 0, 30, 40}, {1, 5, 5, 2, 3, 16, 16}};
    Write("a.zot", contentgen::ZotText(z));
    druxAnimZOT a("a.zot");
    EXPECT_EQ(a.play.frameCount, 3);
    EXPECT_EQ(a.frames.Count(), 3);
    EXPECT_EQ(a.pictures.Count(), 2) << "pictures 0 and 1, each loaded once";
    EXPECT_EQ(a.play.mode, PLAY_LOOP);
    EXPECT_FALSE(a.play.playing);
    for (const VertexRecord& v : a.quad.v) EXPECT_EQ(v.z, 0.0f);

    // Unflipped, the hot spot is origin minus offset: 50 - 10 = 40 across and 60 - 20 = 40 down.
    // Flipped across, it becomes 10 + 30 - 50 = -10.
    EXPECT_EQ(a.hotX, 40.0f);
    EXPECT_EQ(a.hotY, 40.0f);
    EXPECT_EQ(a.w, 30.0f);
    a.ApplyFlip(true, false, false);
    a.ShowFrame(0);
    EXPECT_EQ(a.hotX, -10.0f) << "flipped: offset + w - origin";
    EXPECT_EQ(a.hotY, 40.0f);
    a.ShowFrame(2);
    EXPECT_EQ(a.srcX, 2.0f);
    EXPECT_EQ(a.w, 16.0f);
}

TEST_F(ZotAnimation, ReverseModeStopsOrWraps) {
    const struct {
        const char* mode;
        const char* played;
    } cases[] = {{"REV", "3 2 1 0 stopped"}, {"REV, LOOP", "3 2 1 0 3 2 playing"}};
    for (const auto& c : cases) {
        Write("r.zot", std::string("ANIMATION { FRAMES = 4 FPS = 10 MODE = ") + c.mode +
                           " RECT = 0,0,0,0,0,1,1 RECT = 0,0,0,1,0,1,1 RECT = 0,0,0,2,0,1,1 RECT = 0,0,0,3,0,1,1 }\n");
        druxAnimZOT a("r.zot");
        a.StartPlaying();
        std::string played = std::to_string(a.play.currentFrame);
        // Five steps are enough to tell the modes apart: plain REV stops on the fourth, while REV,
        // LOOP wraps from 0 to 3 and goes on to 2.
        for (int i = 0; i < 5 && a.play.playing; ++i) {
            a.Advance(0.3f);  // several frame times: still one step
            if (a.play.playing) played += " " + std::to_string(a.play.currentFrame);
        }
        played += a.play.playing ? " playing" : " stopped";
        EXPECT_EQ(played, c.played) << c.mode;
    }
}

// The frame count follows the FRAMES value, not the number of RECT lines, and a missing, zero or
// negative value gives 0.
TEST_F(ZotAnimation, BadFilesGiveSafeAnimations) {
    const struct {
        const char* what;
        const char* text;
        int frameCount;
    } cases[] = {
        {"missing file", nullptr, 0},
        {"no FRAMES", "ANIMATION { RECT = 0,0,0,0,0,5,5 }\n", 0},
        {"FRAMES 0", "ANIMATION { FRAMES = 0 RECT = 0,0,0,0,0,5,5 }\n", 0},
        {"FRAMES negative", "ANIMATION { FRAMES = -4 }\n", 0},
        {"more FRAMES than RECTs", "ANIMATION { FRAMES = 1000000 FPS = 0 RECT = 7,0,0,0,0,5,5 }\n", 1000000},
        {"huge picture index", "ANIMATION { FRAMES = 2 RECT = 2147483647,0,0,0,0,5,5 RECT = -5,0,0,0,0,1,1 }\n", 2},
        {"truncated", "ANIMATION { FRAMES = 2 RECT = 0, 1", 2},
        {"two blocks add up", "ANIMATION { FRAMES = 2 RECT = 0,0,0,0,0,5,5 } ANIMATION { RECT = 0,0,0,0,0,6,6 }\n", 2},
    };
    for (const auto& c : cases) {
        if (c.text) Write("bad.zot", c.text);
        druxAnimZOT a(c.text ? "bad.zot" : "nothing.zot");
        EXPECT_EQ(a.play.frameCount, c.frameCount) << c.what;
        EXPECT_LE(a.pictures.Count(), a.frames.Count()) << c.what << ": pictures are never grown to an index";
        // Nothing is compared here: the calls must merely survive indexes below zero and past the
        // end.
        for (int n : {0, 1, 5, 999999, -1}) a.ShowFrame(n);
        a.StartPlaying();
        for (int i = 0; i < 10; ++i) a.Advance(0.5f);
        if (c.frameCount > 2) {
            a.ShowFrame(500);
            EXPECT_EQ(a.w, 0.0f) << c.what << ": a frame past the RECT lines is a zero frame";
        }
    }
}

}  // namespace
