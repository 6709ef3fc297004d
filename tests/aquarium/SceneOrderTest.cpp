// Depth to screen, and what the scene does each frame: finished objects go,
// the rest are sorted back to front, updated, then drawn shadows first and
// on-top objects last. Game kinds are never deleted by the scene.
#include <cmath>
#include <limits>

#include "SceneFixture.h"
#include "aquarium/DepthToScreen.h"
#include "aquarium/StaticObj.h"
#include "aquarium/cAquarium.h"

namespace {

// The rows fit y = 768 - (height + depth) * 384 / scale, so height 100 and depth 300 at scale 1100
// give 768 - 139.636 = 628.364. The depth scale is 1.2 * 768 / (768 + depth) whatever the scene
// scale, which halves it to 0.6 at depth 768.
TEST(DepthToScreen, MapsHeightAndDepthByTheSceneScale) {
    const struct {
        float scale, height, depth, y, depthScale;
    } cases[] = {
        {1100, 0, 0, 768.0f, 1.2f},
        {500, 0, 0, 768.0f, 1.2f},
        {1100, 100, 300, 628.3636f, 0.86292f},
        {1100, 0, 768, 499.8982f, 0.6f},
        {768, 30, 0, 753.0f, 1.2f},
    };
    for (const auto& c : cases) {
        gAquariumScale = c.scale;
        float ds = 0;
        EXPECT_NEAR(DepthToScreen(c.height, c.depth, &ds), c.y, 0.001f) << c.scale << " " << c.height << " " << c.depth;
        EXPECT_NEAR(ds, c.depthScale, 0.0001f) << c.depth;
    }
    gAquariumScale = 1100.0f;
    EXPECT_EQ(DepthToScreen(10, 20), DepthToScreen(10, 20, nullptr)) << "the depth scale is optional";
}

TEST(DepthToScreen, FileDepthsStayInFrontOfTheEyeAndNaNSortsFarthest) {
    EXPECT_EQ(DepthFromFile(-768.0f), -767.0f);
    EXPECT_EQ(DepthFromFile(-1e30f), -767.0f);
    EXPECT_EQ(DepthFromFile(-766.5f), -766.5f);
    EXPECT_EQ(DepthFromFile(300.0f), 300.0f);
    float ds = 0;
    // -5000 is raised to -767, which leaves a divisor of 768 - 767 = 1 and a large but finite
    // scale; at -768 it would be a division by zero.
    DepthToScreen(0, DepthFromFile(-5000.0f), &ds);
    EXPECT_TRUE(std::isfinite(ds) && ds > 0.0f) << ds;
    // NaN compares false with everything, which would break the ordering a sort relies on, so it
    // gets the key of the farthest depth.
    EXPECT_EQ(DepthSortKey(std::nanf("")), std::numeric_limits<float>::infinity());
    EXPECT_EQ(DepthSortKey(-3.0f), -3.0f);
}

class SceneOrder : public SceneTest {
protected:
    // The returned pointer is borrowed: the scene deletes the probe once it is finished or
    // cleared, unless its kind is AQUA_KIND_GAME.
    ProbeObj* Add(const char* tag, float z, int kind = 0x4242) {
        auto* p = new ProbeObj(tag, z, &log_, kind);
        scene_.AddObject(p);
        return p;
    }
    std::string Order() const {
        std::string out;
        for (AquaObj* o : scene_.objects) out += (out.empty() ? "" : " ") + static_cast<ProbeObj*>(o)->tag;
        return out;
    }
    std::vector<std::string> log_;
    cAquarium scene_;
};

TEST_F(SceneOrder, SortsBackToFrontKeepingTiesAndPuttingNaNBehind) {
    Add("a", 10);
    Add("b", 600);
    Add("c", 10);
    Add("nan", std::nanf(""));
    Add("d", -5);
    Add("e", 600);
    Add("inf", std::numeric_limits<float>::infinity());
    scene_.Update(0.01f);
    // nan and inf share the key infinity, so nan comes first only because it was added first; b
    // and e, and a and c, tie in the same way.
    EXPECT_EQ(Order(), "nan inf b e a c d") << "larger depths first; equal ones keep their order";
    // Depths change between frames: a sorted list sorts again.
    static_cast<ProbeObj*>(scene_.objects.Get(6))->z = 1000;  // d
    scene_.Update(0.01f);
    EXPECT_EQ(Order(), "nan inf d b e a c");
}

TEST_F(SceneOrder, DrawsEveryShadowThenTheObjectsThenTheOnTopOnes) {
    Add("near", 10);
    Add("far", 600);
    ProbeObj* hint = Add("hint", 800);
    hint->onTop = true;
    scene_.Update(0.01f);
    log_.clear();
    scene_.Draw();
    // At 800 hint is the farthest, so its shadow comes first; onTop puts off only its own picture.
    EXPECT_EQ(Join(log_),
              "shadow hint, shadow far, shadow near, draw far, draw near, draw hint");
}

TEST_F(SceneOrder, FinishedObjectsGoBeforeTheUpdateAndGamesAreOnlyTakenOut) {
    ProbeObj* a = Add("a", 30);
    Add("b", 20);
    ProbeObj* game = Add("game", 10, AQUA_KIND_GAME);
    Add("c", 5);
    a->finished = true;
    game->finished = true;
    scene_.Update(0.01f);
    EXPECT_EQ(Join(log_), "~a, update b, update c") << "a deleted, the game only taken out";
    EXPECT_EQ(Order(), "b c");
    log_.clear();
    scene_.AddObject(game);
    game->finished = false;
    scene_.Clear();
    EXPECT_EQ(Join(log_), "~b, ~c") << "Clear deletes all but the game";
    EXPECT_EQ(scene_.objects.Count(), 0);
    // Reading and deleting the game here is valid only because neither Update nor Clear freed it;
    // the test that made it still owns it.
    EXPECT_EQ(game->tag, "game");
    delete game;
}

// Objects appended during the update step wait for the next frame.
class Spawner : public ProbeObj {
public:
    using ProbeObj::ProbeObj;
    void Update(float dt, AquaList& scene) override {
        ProbeObj::Update(dt, scene);
        if (!spawned) scene.Append(new ProbeObj("child", 1, log));
        spawned = true;
    }
    bool spawned = false;
    // The inherited constructors leave this null, so the test sets it before the first update,
    // when it is passed on to the child.
    std::vector<std::string>* log = nullptr;
};

TEST_F(SceneOrder, ObjectsAddedDuringTheUpdateStartNextFrame) {
    auto* s = new Spawner("spawner", 50, &log_);
    s->log = &log_;
    scene_.AddObject(s);
    for (int i = 0; i < 40; ++i) Add("x", float(i));  // the append moves the list's storage
    // At 50 the spawner is deeper than the x probes at 0 to 39, so it is updated first and the
    // other 40 are walked after the append.
    scene_.Update(0.01f);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "update child"), 0);
    log_.clear();
    scene_.Update(0.01f);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "update child"), 1);
}

TEST_F(SceneOrder, FindByKindGivesTheFirstInListOrderOrNull) {
    Add("a", 5, 7);
    ProbeObj* b = Add("b", 9, AQUA_KIND_CRAB);
    Add("c", 1, AQUA_KIND_CRAB);
    EXPECT_EQ(scene_.FindByKind(AQUA_KIND_CRAB), b);
    EXPECT_EQ(scene_.FindByKind(AQUA_KIND_OYSTER), nullptr);
}

TEST_F(SceneOrder, SolidPiecesSortAmongTheOthersByTheirDepth) {
    scene_.AddObject(new StaticObj("rock", 100, 0, 300, 1, false));
    Add("front", 100);
    Add("back", 900);
    scene_.Update(0.01f);
    ASSERT_EQ(scene_.objects.Count(), 3);
    // Depth 300 lies between 900 and 100, so the rock lands at index 1. Order() cannot be used
    // here, as its cast expects nothing but probes.
    EXPECT_EQ(scene_.objects.Get(1)->Kind(), AQUA_KIND_STATIC);
    EXPECT_TRUE(scene_.objects.Get(1)->IsSolid());
    EXPECT_FALSE(scene_.objects.Get(0)->IsSolid());
}

}  // namespace
