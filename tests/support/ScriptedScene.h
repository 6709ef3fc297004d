// A headless platform on a scratch folder of the test's own: files written
// there, a resource script of the test's read into gResMgr, the quads a
// piece of drawing hands to the renderer, and frames at a fixed 60 per
// second for objects that step by dt.
//
//   TEST_F(ScriptedScene, Something) {
//       UseScript("SPRITE dot { RECT = 0, 0, 8, 8 }\n");
//       auto quads = QuadsOf([&] { ... });
//   }
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DrawRecords.h"
#include "support/TempFolder.h"

namespace test {
class HeadlessPlatform;
}
namespace sys {
class HeadlessBackend;
struct Event;
}  // namespace sys
class DRUX_Impl;
class druxResMgr;

class ScriptedScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScriptedScene();
    ~ScriptedScene() override;

    void SetUp() override;
    void TearDown() override;

    DRUX_Impl& drux();
    sys::HeadlessBackend& backend();
    void Write(const std::string& name, const std::string& bytes) const;
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    // Reads the script into a new gResMgr (the old one goes).
    void UseScript(const std::string& script);

    // One frame of the platform's loop with these events delivered; inFrame
    // runs inside it, where the frame's input state holds.
    void Frame(std::initializer_list<sys::Event> events, const std::function<void()>& inFrame = {});

    // The quads drawn by draw, in order.
    std::vector<QuadRecord> QuadsOf(const std::function<void()>& draw);
    // Calls step(kFrame) until it returns true, at most maxFrames times;
    // the number of calls made (maxFrames + 1 when it never finished).
    static int FramesUntil(const std::function<bool(float)>& step, int maxFrames = 6000);

    // A white texture of the given size, released with the platform.
    TextureHandle BlankTexture(int w, int h);

private:
    std::unique_ptr<test::HeadlessPlatform> platform_;
    std::vector<TextureHandle> textures_;
    std::unique_ptr<test::TempFolder> folder_;
};

// The centre of a quad's corners.
float QuadCentreX(const QuadRecord& q);
float QuadCentreY(const QuadRecord& q);
float QuadWidth(const QuadRecord& q);   // from corner 0 to corner 1
float QuadHeight(const QuadRecord& q);  // from corner 1 to corner 2
