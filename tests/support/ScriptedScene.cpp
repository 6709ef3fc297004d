/*
 * Gives each test an open headless platform that reads from a temporary folder. Files written
 * there reach the engine through the mounted source, and a script among them becomes the global
 * resource manager. Helpers then queue input, run single frames or capture drawn quads. They
 * depend on SetUp having created the platform and the folder.
 */
#include "support/ScriptedScene.h"

#include <cmath>

#include "engine/platform/DRUX_Impl.h"
#include "engine/platform/sys/headless/HeadlessBackend.h"
#include "engine/resources/druxResMgr.h"
#include "support/DrawnQuads.h"
#include "support/HeadlessEngine.h"

ScriptedScene::ScriptedScene() = default;
// Defined here because the header only forward-declares HeadlessPlatform, and unique_ptr needs the
// complete type to delete it.
ScriptedScene::~ScriptedScene() = default;

void ScriptedScene::SetUp() {
    platform_ = std::make_unique<test::HeadlessPlatform>();
    ASSERT_TRUE(drux().OpenPlatform());
    ASSERT_NE(backend().Recorder(), nullptr);
    folder_ = std::make_unique<test::TempFolder>();
    drux().MountSource(folder_->Path().string().c_str(), false);
}

void ScriptedScene::TearDown() {
    // The resource manager and the textures go first, while the platform they belong to still
    // exists; drux() dereferences platform_.
    delete gResMgr;
    gResMgr = nullptr;
    for (TextureHandle t : textures_) drux().ReleaseTexture(t);
    textures_.clear();
    platform_.reset();
    folder_.reset();
}

DRUX_Impl& ScriptedScene::drux() { return platform_->drux(); }
sys::HeadlessBackend& ScriptedScene::backend() { return platform_->backend(); }

void ScriptedScene::Write(const std::string& name, const std::string& bytes) const { folder_->Write(name, bytes); }

void ScriptedScene::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    Write(name, std::string(bytes.begin(), bytes.end()));
}

void ScriptedScene::UseScript(const std::string& script) {
    Write("test.zev", script);
    delete gResMgr;
    gResMgr = new druxResMgr("test.zev");
}

void ScriptedScene::Frame(std::initializer_list<sys::Event> events, const std::function<void()>& inFrame) {
    // Queued before the loop starts, so that its single frame can deliver them.
    for (const sys::Event& e : events) backend().QueueEventNow(e);
    test::RunFrames(drux(), 1, [&] {
        if (inFrame) inFrame();
        return false;
    });
}

std::vector<QuadRecord> ScriptedScene::QuadsOf(const std::function<void()>& draw) {
    return test::DrawnQuads(drux(), backend(), draw);
}

int ScriptedScene::FramesUntil(const std::function<bool(float)>& step, int maxFrames) {
    for (int n = 1; n <= maxFrames; ++n)
        if (step(kFrame)) return n;
    return maxFrames + 1;
}

TextureHandle ScriptedScene::BlankTexture(int w, int h) {
    const TextureHandle t = drux().CreateBlankTexture(w, h);
    textures_.push_back(t);
    return t;
}

float QuadCentreX(const QuadRecord& q) { return (q.v[0].x + q.v[1].x + q.v[2].x + q.v[3].x) / 4.0f; }
float QuadCentreY(const QuadRecord& q) { return (q.v[0].y + q.v[1].y + q.v[2].y + q.v[3].y) / 4.0f; }
float QuadWidth(const QuadRecord& q) {
    // Measures the edge itself, so a rotated quad keeps its width: an edge of (3, 4) gives 5.
    const float dx = q.v[1].x - q.v[0].x, dy = q.v[1].y - q.v[0].y;
    return std::sqrt(dx * dx + dy * dy);
}
float QuadHeight(const QuadRecord& q) {
    const float dx = q.v[2].x - q.v[1].x, dy = q.v[2].y - q.v[1].y;
    return std::sqrt(dx * dx + dy * dy);
}
