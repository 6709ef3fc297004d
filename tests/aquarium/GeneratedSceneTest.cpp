// Generated scenes on the headless backend: every scene the game asks for
// loads, and a frame of a level scene is exactly each object's own drawing,
// shadows first, back to front.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "aquarium/BubbleObj.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/FishObj.h"
#include "aquarium/cAquarium.h"
#include "engine/draw/druxAnimZOT.h"
#include "engine/draw/druxSprite.h"
#include "engine/draw/kuxModel.h"
#include "engine/platform/sys/headless/RecordingDevice.h"
#include "support/GameContent.h"
#include "support/HeadlessEngine.h"

namespace {

// One drawn primitive, enough to tell whose it is.
struct Prim {
    int kind;
    TextureHandle texture;
    float x0, y0, x2, y2;
    uint32_t colour;
    bool depthTest;
    bool worldIsIdentity;
    bool operator==(const Prim&) const = default;
};

class GeneratedScene : public HeadlessEngine {
protected:
    void SetUp() override { ASSERT_TRUE(drux().OpenPlatform()); }
    void TearDown() override { gAquariumScale = 1100.0f; }

    std::vector<Prim> Record(const std::function<void()>& draw) {
        drux().BeginDraw(nullptr);
        backend().Recorder()->ForgetRecord();
        draw();
        drux().EndDraw();
        std::vector<Prim> out;
        const Matrix4 identity = MatrixIdentity();
        for (const auto& d : backend().Recorder()->Draws()) {
            const size_t per = size_t(d.kind);
            for (size_t i = 0; per && i + per <= d.vertices.size(); i += per) {
                const VertexRecord& a = d.vertices[i];
                const VertexRecord& c = d.vertices[i + 2];
                out.push_back({d.kind, d.texture, a.x, a.y, c.x, c.y, a.colour, d.depthTest, d.world == identity});
            }
        }
        return out;
    }
};

TEST_F(GeneratedScene, EverySceneTheGameAsksForLoads) {
    test::GameContent content;
    ASSERT_TRUE(content.ok) << content.error;
    cAquarium scene;
    for (const char* name : {"mainmenu", "map", "about", "lagoon", "reef", "deep", "kelp", "grotto"}) {
        scene.LoadAquarium(name);
        EXPECT_NE(scene.background, nullptr) << name;
        EXPECT_GE(scene.objects.Count(), 8) << name;
        bool kinds[0x2000] = {};
        for (AquaObj* o : scene.objects) kinds[o->Kind()] = true;
        EXPECT_TRUE(kinds[AQUA_KIND_CAUSTIC] && kinds[AQUA_KIND_SUNRAY] && kinds[AQUA_KIND_STATIC]) << name;
    }
    // The story comics' scene is drawn over their pages: nothing in it may
    // hide them but what swims and rises in front.
    scene.LoadAquarium("AquaIntro");
    EXPECT_EQ(scene.background, nullptr);
    EXPECT_GE(scene.objects.Count(), 4);
    for (AquaObj* o : scene.objects)
        EXPECT_TRUE(o->Kind() == AQUA_KIND_FISH || dynamic_cast<BubbleObj*>(o)) << "AquaIntro, kind " << o->Kind();
    scene.LoadAquarium("mainmenu");
    EXPECT_NE(scene.FindByKind(AQUA_KIND_TAVRIL), nullptr) << "the main menu has the heroine";
    scene.LoadAquarium("map");
    EXPECT_EQ(scene.FindByKind(AQUA_KIND_TAVRIL), nullptr) << "the map brings its own heroine and crab";
    EXPECT_EQ(scene.FindByKind(AQUA_KIND_CRAB), nullptr);
}

TEST_F(GeneratedScene, AFrameIsEachObjectsDrawingShadowsFirstBackToFront) {
    test::GameContent content;
    ASSERT_TRUE(content.ok) << content.error;
    cAquarium scene;
    scene.LoadAquarium("reef");
    for (int frame = 0; frame < 90; ++frame) {
        backend().AdvanceClock(33);
        scene.Update(1.0f / 30.0f);
    }
    // Sorted as each update begins; a still one leaves the order as it is.
    scene.Update(0.0f);
    for (int i = 1; i < scene.objects.Count(); ++i)
        EXPECT_GE(scene.objects.Get(i - 1)->Position().z, scene.objects.Get(i)->Position().z) << "back to front at " << i;

    // The crab's shadow takes the scale of its last drawing: one frame first.
    Record([&] { scene.Draw(); });
    std::vector<Prim> expected = Record([&] { scene.background->DrawAt(0, 0); });
    ASSERT_EQ(expected.size(), 1u);
    for (AquaObj* o : scene.objects) {
        const std::vector<Prim> shadow = Record([&] { o->DrawShadow(); });
        expected.insert(expected.end(), shadow.begin(), shadow.end());
    }
    size_t quadsOfObjects = 0;
    for (AquaObj* o : scene.objects) {
        const std::vector<Prim> own = Record([&] { o->Draw(); });
        quadsOfObjects += own.size();
        expected.insert(expected.end(), own.begin(), own.end());
    }
    EXPECT_GT(quadsOfObjects, 500u) << "seaweed rows, bubbles, rocks, the crab's parts";
    const std::vector<Prim> frame = Record([&] { scene.Draw(); });
    ASSERT_EQ(frame.size(), expected.size());
    for (size_t i = 0; i < frame.size(); ++i) ASSERT_TRUE(frame[i] == expected[i]) << "primitive " << i;

    // The fish are models: triangles under their own world transform and
    // the depth test; everything else is flat and untested.
    size_t triangles = 0;
    for (const Prim& p : frame) {
        if (p.kind == DRUX_PRIM_TRIANGLES) {
            ++triangles;
            ASSERT_TRUE(p.depthTest && !p.worldIsIdentity);
        } else {
            ASSERT_TRUE(!p.depthTest && p.worldIsIdentity);
        }
    }
    int fish = 0;
    for (AquaObj* o : scene.objects) fish += o->Kind() == AQUA_KIND_FISH;
    EXPECT_EQ(fish, 8);
    EXPECT_GT(triangles, size_t(fish) * 50) << "every fish's body";
}

TEST_F(GeneratedScene, EachPictureIsHeldOnce) {
    test::GameContent content;
    ASSERT_TRUE(content.ok) << content.error;
    // A level scene: the main menu and the map keep no fish.
    cAquarium scene;
    scene.LoadAquarium("reef");
    std::map<std::string, std::set<TextureHandle>> skins;
    int fish = 0;
    for (AquaObj* o : scene.objects) {
        if (o->Kind() != AQUA_KIND_FISH) continue;
        ++fish;
        for (const KuxMaterial& m : static_cast<FishObj*>(o)->model->Materials()) skins[m.name].insert(m.texture);
    }
    EXPECT_GT(fish, int(skins.size())) << "fish of one model in the scene";
    for (const auto& [name, textures] : skins) {
        EXPECT_EQ(textures.size(), 1u) << name << " is one texture for every fish";
        EXPECT_EQ(textures.count(nullptr), 0u) << name;
    }

    // The oyster's sheet is both the shell's pictures and the closed shell's texture.
    const druxAnimZOT* shell = gResMgr->ZOTByName("oyster");
    ASSERT_NE(shell, nullptr);
    ASSERT_GT(shell->pictures.Count(), 0);
    EXPECT_NE(shell->pictures.Get(0), nullptr);
    EXPECT_EQ(shell->pictures.Get(0), gResMgr->TextureByName("oysterTex"));
}

}  // namespace
