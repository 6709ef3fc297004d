// The scene objects on the headless backend: a scratch folder mounted with a
// small resource script of its own (every picture a texture of its own, so
// recorded draws say whose they are), gResMgr set to it, the platform open
// and drawing, and helpers to write a scene file and read the draws back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aquarium/AquaObj.h"
#include "engine/platform/DrawRecords.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

class SceneTest : public HeadlessEngine {
protected:
    void SetUp() override;
    void TearDown() override;

    // "aquariums.ovx" with the given text and a final line feed.
    void WriteScene(const std::string& text) const;
    TextureHandle Texture(const char* name) const;

    // Everything drawn between the two calls, as quads and triangles with
    // the texture each was drawn with.
    void BeginFrame();
    struct Drawn {
        int kind;  // DRUX_PRIM_QUADS or DRUX_PRIM_TRIANGLES
        TextureHandle texture;
        std::vector<VertexRecord> v;
        bool depthTest;
        bool worldIsIdentity;
    };
    std::vector<Drawn> EndFrame();

    // Runs frames of the loop so scripted keys reach the key queries; fn
    // runs inside each frame.
    void RunFrames(int frames, const std::function<void()>& fn);
    void PressKey(int vk);

    test::TempFolder folder_;
};

// A scene object that logs what the scene does with it.
class ProbeObj : public AquaObj {
public:
    ProbeObj(std::string name, float z, std::vector<std::string>* log, int kind = 0x4242)
        : AquaObj(kind), tag(std::move(name)), z(z), log_(log) {}
    ~ProbeObj() override {
        if (log_) log_->push_back("~" + tag);
    }
    void Draw() override { log_->push_back("draw " + tag); }
    void DrawShadow() override { log_->push_back("shadow " + tag); }
    void Update(float, AquaList&) override { log_->push_back("update " + tag); }
    bool IsFinished() const override { return finished; }
    druxVector3 Position() const override { return {0.0f, 0.0f, z}; }
    bool IsOnTop() const override { return onTop; }

    std::string tag;
    float z;
    bool finished = false;
    bool onTop = false;

private:
    std::vector<std::string>* log_;
};

// Joins a log for one comparison.
std::string Join(const std::vector<std::string>& log);
