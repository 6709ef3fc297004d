// Skeletal models: the generated fish, posing and skinning against poses
// worked out by hand, drawing through the batch, and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "DrawnFixture.h"
#include "engine/draw/kuxModel.h"
#include "support/Vector3Near.h"
#include "tools/contentgen/KuxFile.h"
#include "tools/contentgen/content/Content.h"

namespace {

constexpr float kPi = 3.14159265f;

using contentgen::KuxFileData;

// Posing and skinning add and multiply a little differently from the hand
// values: a tolerance of 1e-4 on sizes of about 20.
::testing::AssertionResult Near(const druxVector3& actual, const druxVector3& expected, float tolerance = 1e-4f) {
    return test::Near(actual, expected, tolerance);
}

// The fourth column of the 3 x 4 matrix holds the position; the first three hold the rotation.
druxVector3 Translation(const druxMatrix34& m) { return {m.m[0][3], m.m[1][3], m.m[2][3]}; }

// Weights are percentages and pair with joints by place in the list. A joint without a weight
// keeps 0 from the zeroed struct. Neither list may be longer than the arrays of the file record,
// because nothing here checks it.
KuxFileVertex Vertex(float x, float y, float z, std::initializer_list<int> joints,
                     std::initializer_list<int> weights) {
    KuxFileVertex v{};
    v.position[0] = x, v.position[1] = y, v.position[2] = z;
    // Unused places must be -1, since 0 would name the root joint.
    for (int8_t& j : v.joints) j = -1;
    int i = 0;
    for (int j : joints) v.joints[i++] = static_cast<int8_t>(j);
    i = 0;
    for (int w : weights) v.weights[i++] = static_cast<uint8_t>(w);
    return v;
}

// The time is in seconds, as the file stores it. The loader turns it into frames, so tests that
// call SetTime use a different unit from the one given here.
KuxFileKey Key(float seconds, druxVector3 rotation, druxVector3 position) {
    return {seconds, {rotation.x, rotation.y, rotation.z}, {position.x, position.y, position.z}};
}

KuxFileTriangle Triangle(uint16_t a, uint16_t b, uint16_t c) {
    KuxFileTriangle t{};
    t.vertices[0] = a, t.vertices[1] = b, t.vertices[2] = c;
    // The three corners get different u and v values, so the drawing test can tell whether the
    // corners arrive in the right order.
    t.u[0] = 0.25f, t.u[1] = 0.5f, t.u[2] = 0.75f;
    t.v[0] = 0.1f, t.v[1] = 0.2f, t.v[2] = 0.3f;
    return t;
}

// Two joints: a root at the origin without keys, and a child 10 along x,
// bound a quarter turn about z, keyed at frames 2 and 10 (rate 10): from its
// bind pose to another quarter turn about z and 2 along its bind frame's x.
enum FixtureVertex { kFollowsChild, kHalfAndHalf, kNoWeights, kNoJoint, kSixtyForty, kLeadingZero, kFixtureVertices };

KuxFileData TwoJointModel() {
    KuxFileData m;
    m.rate = 10.0f;
    m.frameCount = 12;
    m.materials.push_back(contentgen::KuxMaterial("skin.png"));
    // These stand in the order of FixtureVertex, which the tests use as the index. They share the
    // position (20, 0, 0), so any difference after posing comes from the joints and weights alone.
    m.vertices = {
        Vertex(20, 0, 0, {1}, {100}),        Vertex(20, 0, 0, {0, 1}, {50, 50}), Vertex(20, 0, 0, {1}, {0}),
        Vertex(20, 0, 0, {-1, 1}, {100}),    Vertex(20, 0, 0, {0, 1}, {60, 40}),
        Vertex(20, 0, 0, {1, 0, 0}, {0, 50, 50}),
    };
    // The six vertices make triangles 0, 1, 2 and 3, 4, 5, so corner n of the drawn batch is
    // vertex n.
    for (uint16_t i = 0; i + 2 < kFixtureVertices; i += 3) m.triangles.push_back(Triangle(i, i + 1, i + 2));
    m.groups.push_back({0, {0, 1}});
    contentgen::KuxJointData root;
    root.joint.parent = -1;
    contentgen::KuxJointData child;
    child.joint.parent = 0;
    child.joint.position[0] = 10;
    child.joint.rotation[2] = kPi / 2;
    // Key values are added to the bind pose and do not replace it. The zero key therefore leaves
    // the child at its bind place, and the second key's quarter turn comes on top of the bound
    // one.
    child.keys = {Key(0.2f, {0, 0, 0}, {0, 0, 0}), Key(1.0f, {0, 0, kPi / 2}, {2, 0, 0})};
    m.joints = {root, child};
    return m;
}

class KuxModels : public Drawn {
protected:
    // Writes the generated fish and their skins.
    void SaveGeneratedFish() {
        // The content is generated in memory and then copied to the mounted folder, with each skin
        // beside its model so that the material can find it.
        contentgen::GameFolder game;
        contentgen::AddFishContent(game);
        for (const char* name : {"fish1", "fish2"}) {
            Save(std::string(name) + ".kux", *game.File(contentgen::Source::Data, std::string(name) + ".kux"));
            Save(std::string(name) + ".png", *game.File(contentgen::Source::Image, std::string(name) + ".png"));
        }
    }
    // Draws the model at time t in a frame of its own; the batch's draws.
    std::vector<sys::RecordingDevice::Draw> DrawAt(kuxModel& model, float t) {
        // The record is emptied first, so the result holds the draws of this one frame. It is
        // returned by value and stays as it is when a later call empties the record again.
        rec_->ForgetRecord();
        EXPECT_TRUE(drux().BeginDraw(nullptr));
        model.Draw(t);
        drux().EndDraw();
        return rec_->Draws();
    }
};

TEST_F(KuxModels, GeneratedFishLoadReadyToSwim) {
    SaveGeneratedFish();
    for (const char* name : {"fish1.kux", "fish2.kux"}) {
        SCOPED_TRACE(name);
        kuxModel fish;
        ASSERT_TRUE(fish.Load(name));
        EXPECT_EQ(fish.GetFrameCount(), 30);
        EXPECT_GE(fish.GetRate(), 1.0f);
        EXPECT_GE(fish.Joints().size(), 3u);
        EXPECT_LE(fish.Joints().size(), 6u);
        EXPECT_GE(fish.Triangles().size(), 200u);
        EXPECT_LE(fish.Triangles().size(), 600u);
        ASSERT_EQ(fish.Materials().size(), 1u);
        EXPECT_NE(fish.Materials()[0].texture, nullptr) << "the skin " << fish.Materials()[0].name << " loads";
        ASSERT_EQ(fish.Groups().size(), 1u);
        EXPECT_EQ(fish.Groups()[0].triangles.size(), fish.Triangles().size()) << "every triangle is drawn";
        EXPECT_EQ(fish.Time(), -1.0f) << "posed in the bind pose after loading";

        // The loop has no seam: where the time wraps (past the last frame,
        // back to 0) the pose is the same.
        fish.SetTime(0.0f);
        std::vector<druxVector3> first;
        for (size_t i = 0; i < fish.Vertices().size(); ++i) first.push_back(fish.SkinVertex(int(i)));
        // Frames count from 0, so with 30 of them the last is 29. It repeats the pose of frame 0,
        // compared with a wider tolerance of 1e-3.
        fish.SetTime(float(fish.GetFrameCount() - 1));
        for (size_t i = 0; i < first.size(); ++i)
            ASSERT_TRUE(Near(fish.SkinVertex(int(i)), first[i], 1e-3f)) << "vertex " << i;

        // The tail swings from side to side; the head hardly moves.
        auto tailTip = [&] {
            // The tail tip is the vertex with the greatest x in the bind pose, and vertex 0 is
            // taken as the snout.
            size_t tip = 0;
            for (size_t i = 0; i < fish.Vertices().size(); ++i)
                if (fish.Vertices()[i].x > fish.Vertices()[tip].x) tip = i;
            return tip;
        }();
        float tailLeast = 1e9f, tailMost = -1e9f, headMost = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            fish.SetTime(float(frame));
            const float z = fish.SkinVertex(int(tailTip)).z;
            tailLeast = std::min(tailLeast, z), tailMost = std::max(tailMost, z);
            // The head is measured as a distance to one side of its bind place, while the tail's
            // figure covers the full swing from one side to the other. That is why the limit below
            // is half the tail's swing.
            headMost = std::max(headMost, std::fabs(fish.SkinVertex(0).z - fish.Vertices()[0].z));
        }
        EXPECT_GT(tailMost - tailLeast, 4.0f) << "the tail's swing from side to side";
        EXPECT_LT(headMost, 0.5f * (tailMost - tailLeast)) << "the snout's";
    }
}

// Every joint bends about y only, so the chain can be followed by hand: each
// joint lies its bind offset along x away from its parent, turned by the sum
// of the angles of its parents.
TEST_F(KuxModels, GeneratedFishPoseAtAKeyPutsTheJointsWhereTheAnglesSay) {
    SaveGeneratedFish();
    kuxModel fish;
    ASSERT_TRUE(fish.Load("fish1.kux"));
    const std::vector<KuxJoint>& joints = fish.Joints();
    for (size_t key : {0u, 3u, 5u}) {
        ASSERT_LT(key, joints[0].keys.size());
        // After loading, key times are in frames, so they can be passed straight to SetTime. The
        // pose then falls exactly on a key and needs no blending, as long as the joints share
        // their key times, which is checked further down.
        fish.SetTime(joints[0].keys[key].time);
        druxVector3 expected = joints[0].bindPosition;
        float turned = 0.0f;
        for (size_t j = 0; j < joints.size(); ++j) {
            if (j > 0) {
                const float offset = joints[j].bindPosition.x;
                // A turn by an angle about y takes a step along x to offset * cos on x and to
                // -offset * sin on z, hence the minus sign.
                expected = {expected.x + offset * std::cos(turned), 0.0f, expected.z - offset * std::sin(turned)};
            }
            EXPECT_EQ(joints[j].parent, int(j) - 1);
            EXPECT_EQ(joints[j].keys[key].time, joints[0].keys[key].time);
            // The joint's own angle is added after its place has been worked out, because turning
            // a joint moves its children and not itself.
            turned += joints[j].keys[key].rotation.y;
            EXPECT_TRUE(Near(Translation(joints[j].posedGlobal), expected)) << "joint " << j << " at key " << key;
        }
    }
}

TEST_F(KuxModels, PosingAndSkinningFollowTheKeysAndWeights) {
    Save("two.kux", contentgen::KuxFileBytes(TwoJointModel()));
    kuxModel model;
    ASSERT_TRUE(model.Load("two.kux"));
    EXPECT_EQ(model.GetRate(), 10.0f);
    EXPECT_FLOAT_EQ(model.Joints()[1].keys[1].time, 10.0f) << "seconds times the rate";

    // In the child's bind frame the vertex lies at (0, -10). At frame 10 that
    // frame has turned another quarter (half a turn in all) and stepped 2
    // along its bind x, which points along y: it sits at (10, 2), and the
    // vertex at (10, 12).
    const druxVector3 child10{10, 12, 0}, root{20, 0, 0};
    // Frame 6, half way: an eighth of a turn more and a step of 1 (the two
    // keys' tangents are zero, so the step goes along the smooth curve).
    const float r = 10.0f * std::sqrt(0.5f);
    const druxVector3 child6{10 + r, 1 + r, 0};
    struct Case {
        float t;
        druxVector3 childOrigin;
        druxVector3 followsChild;
    };
    const Case cases[] = {
        {-1.0f, {10, 0, 0}, root},      // bind pose
        {0.0f, {10, 0, 0}, root},       // before the first key: the first key
        {2.0f, {10, 0, 0}, root},       // on the first key
        {6.0f, {10, 1, 0}, child6},     // between
        {10.0f, {10, 2, 0}, child10},   // on the last key
        {25.0f, {10, 2, 0}, child10},   // after it: the last key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time " << c.t);
        // SetTime has to come first: SkinVertex uses the pose left by the last call. A time of -1
        // asks for the bind pose, and times outside the keys hold the nearest key.
        model.SetTime(c.t);
        EXPECT_TRUE(Near(Translation(model.Joints()[1].posedGlobal), c.childOrigin));
        EXPECT_TRUE(Near(model.SkinVertex(kFollowsChild), c.followsChild));
        EXPECT_TRUE(Near(model.SkinVertex(kNoWeights), c.followsChild)) << "no weights: the first joint fully";
        EXPECT_TRUE(Near(model.SkinVertex(kLeadingZero), c.followsChild)) << "a leading 0 ends the list at once";
        EXPECT_TRUE(Near(model.SkinVertex(kNoJoint), root)) << "a vertex without a first joint never moves";
        const druxVector3& f = c.followsChild;
        // At frame 10 the root would leave the vertex at (20, 0) and the child would carry it to
        // (10, 12). Equal halves give (15, 6), and the 60 to 40 split below gives 0.6 * 20 + 0.4 *
        // 10 = 16 and 0.4 * 12 = 4.8.
        EXPECT_TRUE(Near(model.SkinVertex(kHalfAndHalf), {(root.x + f.x) / 2, (root.y + f.y) / 2, 0}));
        EXPECT_TRUE(Near(model.SkinVertex(kSixtyForty), {0.6f * root.x + 0.4f * f.x, 0.6f * root.y + 0.4f * f.y, 0}));
    }
}

// With three keys or more each key's tangents come from its neighbours, the
// first and last key being each other's neighbours.
TEST_F(KuxModels, PositionsCurveThroughThreeKeys) {
    KuxFileData m;
    // At a rate of 1, seconds and frames are the same number, so the key times can be read
    // directly in the tests below.
    m.rate = 1.0f;
    contentgen::KuxJointData joint;
    joint.joint.parent = -1;
    joint.keys = {Key(0, {}, {0, 0, 0}), Key(10, {}, {10, 0, 0}), Key(20, {}, {0, 0, 0})};
    m.joints = {joint};
    Save("three.kux", contentgen::KuxFileBytes(m));
    kuxModel model;
    ASSERT_TRUE(model.Load("three.kux"));
    // Key 0: previous key 2 (20 frames later), next key 1: the span is
    // -20 + 10 and d = (10, 0, 0), so its outgoing tangent is (-10, 0, 0);
    // key 1's tangents are 0 (its neighbours lie at the same place).
    struct Case {
        float t, x;
    };
    // s = 0.25: h2 = 0.15625, h3 = 0.140625; s = 0.5: h2 = 0.5, h3 = 0.125.
    for (const Case& c : {Case{2.5f, 0.15625f * 10 + 0.140625f * -10}, Case{5.0f, 5 - 1.25f}, Case{10.0f, 10}}) {
        // At 2.5 the curve gives 1.5625 - 1.40625 = 0.15625 and at 5 it gives 3.75. Straight
        // blending would give 2.5 and 5, so both times tell the curve from a line. On the key
        // itself the tangents have no effect.
        model.SetTime(c.t);
        EXPECT_TRUE(Near(Translation(model.Joints()[0].posedGlobal), {c.x, 0, 0})) << "time " << c.t;
    }
}

TEST_F(KuxModels, DrawSendsEachGroupAsOneBatchOfSkinnedCorners) {
    KuxFileData m = TwoJointModel();
    // The model has one material, number 0. A group that names another is still drawn, so a second
    // batch with one triangle and no texture is expected.
    m.groups.push_back({3, {1}});  // no material 3: untextured
    Save("two.kux", contentgen::KuxFileBytes(m));
    contentgen::GameFolder game;
    contentgen::AddFishContent(game);
    // The material of the two-joint model asks for skin.png, so any valid picture saved under that
    // name will do.
    Save("skin.png", *game.File(contentgen::Source::Image, "fish1.png"));
    kuxModel model;
    ASSERT_TRUE(model.Load("two.kux"));
    model.colour = 0x80FF0000;
    // Frame 10 is used because the pose there differs from the bind pose. Draw leaves the model in
    // that pose, so SkinVertex can be asked afterwards for the positions that the corners should
    // have.
    const auto draws = DrawAt(model, 10.0f);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].kind, DRUX_PRIM_TRIANGLES);
    EXPECT_EQ(draws[0].primitives, 2);
    EXPECT_EQ(draws[0].blend, DRUX_BLENDBIT_ALPHABLEND | DRUX_BLENDBIT_ZWRITE);
    EXPECT_EQ(draws[0].texture, model.Materials()[0].texture);
    EXPECT_NE(draws[0].texture, nullptr);
    EXPECT_EQ(draws[1].primitives, 1);
    EXPECT_EQ(draws[1].texture, nullptr);
    ASSERT_EQ(draws[0].vertices.size(), 6u);
    for (size_t c = 0; c < 6; ++c) {
        const VertexRecord& v = draws[0].vertices[c];
        EXPECT_TRUE(Near({v.x, v.y, v.z}, model.SkinVertex(int(c)))) << "corner " << c;
        EXPECT_EQ(v.colour, 0x80FF0000u);
        // Corner c is corner c % 3 of its triangle, whose u values are 0.25, 0.5 and 0.75.
        EXPECT_EQ(v.u, 0.25f * float(c % 3 + 1));
        EXPECT_FLOAT_EQ(v.v, 0.1f * float(c % 3 + 1));
    }
    // A negative time draws the bind pose. The fixture's vertices share one position, so every
    // corner comes back to it.
    const auto bind = DrawAt(model, -1.0f);
    ASSERT_EQ(bind.size(), 2u);
    for (const VertexRecord& v : bind[0].vertices) EXPECT_TRUE(Near({v.x, v.y, v.z}, {20, 0, 0})) << "file positions";
}

TEST_F(KuxModels, GroupLargerThanTheBatchGoesInSeveral) {
    KuxFileData m = TwoJointModel();
    // The triangles repeat the same three vertices, so the number of corners sent is what fills
    // the batch, not the number of vertices in the model.
    m.triangles.assign(4000, Triangle(0, 1, 2));
    m.groups = {{0, std::vector<uint16_t>(4000)}};
    for (uint16_t i = 0; i < 4000; ++i) m.groups[0].triangles[i] = i;
    Save("big.kux", contentgen::KuxFileBytes(m));
    kuxModel model;
    ASSERT_TRUE(model.Load("big.kux"));
    const auto draws = DrawAt(model, 3.0f);
    ASSERT_EQ(draws.size(), 2u);
    // 3,333 triangles are 9,999 corners. The batch is sent at a whole triangle, and the remaining
    // 667 follow in a second draw, so 4,000 arrive in total.
    EXPECT_EQ(draws[0].primitives, 3333);
    EXPECT_EQ(draws[1].primitives, 667);
}

TEST_F(KuxModels, SecondLoadReleasesTheFirstTextures) {
    SaveGeneratedFish();
    // Counts are compared with this starting value, because the platform may hold textures of its
    // own.
    const int before = rec_->LiveTextures();
    {
        kuxModel fish;
        ASSERT_TRUE(fish.Load("fish1.kux"));
        EXPECT_EQ(rec_->LiveTextures(), before + 1);
        ASSERT_TRUE(fish.Load("fish2.kux"));
        EXPECT_EQ(rec_->LiveTextures(), before + 1);
        // The old model is given up before the new file is known to be good, so a caller that
        // wants to keep it must not reuse the same object for a risky load.
        EXPECT_FALSE(fish.Load("missing.kux"));
        EXPECT_EQ(rec_->LiveTextures(), before) << "a failed load leaves the model empty";
        // The model is filled again so that its destructor has a texture to release at the end of
        // the scope.
        ASSERT_TRUE(fish.Load("fish1.kux"));
    }
    EXPECT_EQ(rec_->LiveTextures(), before) << "the model's destruction releases its textures";
}

TEST_F(KuxModels, RateBelowOneIsOneWhileKeyTimesUseTheFileRate) {
    KuxFileData m = TwoJointModel();
    m.rate = 0.5f;
    Save("slow.kux", contentgen::KuxFileBytes(m));
    kuxModel model;
    ASSERT_TRUE(model.Load("slow.kux"));
    // The two uses of the rate part here: GetRate is raised to 1, but the key at 1.0 s is still
    // multiplied by the 0.5 from the file and lands on frame 0.5.
    EXPECT_EQ(model.GetRate(), 1.0f);
    EXPECT_FLOAT_EQ(model.Joints()[1].keys[1].time, 0.5f);
}

// Where each section of a file written from the model starts.
struct Layout {
    size_t materials, groups, triangles, vertices, joints;
};

// The sections follow one another without gaps in the order header, materials, groups, triangles,
// vertices, joints. Groups vary in size, since each is followed by its triangle numbers at 2 bytes
// apiece, so they have to be added up one by one. This must change whenever the order in the file
// does.
Layout LayoutOf(const KuxFileData& m) {
    Layout l;
    l.materials = sizeof(KuxFileHeader);
    l.groups = l.materials + m.materials.size() * sizeof(KuxFileMaterial);
    l.triangles = l.groups;
    for (const auto& g : m.groups) l.triangles += sizeof(KuxFileGroup) + 2 * g.triangles.size();
    l.vertices = l.triangles + m.triangles.size() * sizeof(KuxFileTriangle);
    l.joints = l.vertices + m.vertices.size() * sizeof(KuxFileVertex);
    return l;
}

// The bytes are copied because a field can lie at an address that is not aligned for T. Callers
// name T to match the width of the field, and the buffer must reach at least sizeof(T) bytes
// beyond at.
template <typename T>
void Put(std::vector<uint8_t>& bytes, size_t at, T value) {
    std::memcpy(&bytes[at], &value, sizeof value);
}

TEST_F(KuxModels, DamagedFilesLoadOrFailWithoutReadingOutsideTheirData) {
    const KuxFileData model = TwoJointModel();
    const std::vector<uint8_t> good = contentgen::KuxFileBytes(model);
    const Layout at = LayoutOf(model);
    // The root has no keys, so the child's record follows directly after the root's. With keys on
    // the root this sum would no longer hold.
    const size_t secondJoint = at.joints + sizeof(KuxFileJoint);
    using Bytes = std::vector<uint8_t>;
    // A case gives the damage done to a good file, whether the file should still load, and an
    // optional look at the loaded model. An empty check is skipped.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        bool loads;
        std::function<void(const kuxModel&)> check;
    };
    // Counts that ask for more data than the file holds refuse it; bad references inside complete
    // data are dropped or reset instead. Multiplied by a record size in 32 bits, counts such as 1
    // << 30 could wrap round to a small number and seem to fit. In a group the triangle count is
    // at +0, the material at +2 and the first triangle number at +4.
    const Case cases[] = {
        {"shorter than its header", [](Bytes& b) { b.resize(60); }, false, {}},
        {"last key cut short", [](Bytes& b) { b.pop_back(); }, false, {}},
        {"too many materials", [](Bytes& b) { Put<uint32_t>(b, offsetof(KuxFileHeader, materials), 0xFFFFFFFF); },
         false, {}},
        {"too many groups", [](Bytes& b) { Put<uint32_t>(b, offsetof(KuxFileHeader, groups), 70000); }, false, {}},
        {"too many triangles in a group", [&](Bytes& b) { Put<uint16_t>(b, at.groups, 65535); }, false, {}},
        {"too many triangles", [](Bytes& b) { Put<uint32_t>(b, offsetof(KuxFileHeader, triangles), 1u << 30); },
         false, {}},
        {"too many vertices", [](Bytes& b) { Put<uint32_t>(b, offsetof(KuxFileHeader, vertices), 65536); }, false, {}},
        {"too many joints", [](Bytes& b) { Put<uint32_t>(b, offsetof(KuxFileHeader, joints), 3); }, false, {}},
        {"too many keys", [&](Bytes& b) { Put<uint16_t>(b, secondJoint - 4, 3); }, false, {}},
        {"a triangle naming a vertex that does not exist",
         [&](Bytes& b) { Put<uint16_t>(b, at.triangles + sizeof(KuxFileTriangle) + 4, 6); }, true,
         [](const kuxModel& k) { EXPECT_EQ(k.Groups()[0].triangles, std::vector<uint16_t>{0}); }},
        {"a group naming a triangle that does not exist",
         [&](Bytes& b) { Put<uint16_t>(b, at.groups + 4, 60000); }, true,
         [](const kuxModel& k) { EXPECT_EQ(k.Groups()[0].triangles, std::vector<uint16_t>{1}); }},
        {"a group with a material that does not exist", [&](Bytes& b) { Put<int8_t>(b, at.groups + 2, 1); }, true,
         {}},
        {"a group with a negative material", [&](Bytes& b) { Put<int8_t>(b, at.groups + 2, -7); }, true, {}},
        {"a vertex naming joints that do not exist",
         [&](Bytes& b) {
             // The model has joints 0 and 1, so 2 is the first number past the end, while 127 and
             // -100 lie far outside on either side. Two of these replace a vertex's first joint
             // and one replaces a second joint.
             Put<int8_t>(b, at.vertices + offsetof(KuxFileVertex, joints), 2);
             Put<int8_t>(b, at.vertices + sizeof(KuxFileVertex) + offsetof(KuxFileVertex, joints) + 1, 127);
             Put<int8_t>(b, at.vertices + 2 * sizeof(KuxFileVertex) + offsetof(KuxFileVertex, joints), -100);
         },
         true,
         [](const kuxModel& k) {
             EXPECT_TRUE(Near(k.SkinVertex(kFollowsChild), {20, 0, 0})) << "no first joint: it never moves";
             // The lost half is not shared out among the joints that remain: 0.5 * 20 = 10, so the
             // vertex is drawn towards the origin.
             EXPECT_TRUE(Near(k.SkinVertex(kHalfAndHalf), {10, 0, 0})) << "only the root's half";
         }},
        {"a parent after its child", [&](Bytes& b) { Put<int32_t>(b, at.joints, 1); }, true,
         [](const kuxModel& k) { EXPECT_EQ(k.Joints()[0].parent, -1); }},
        {"a joint its own parent", [&](Bytes& b) { Put<int32_t>(b, secondJoint, 1); }, true, [](const kuxModel& k) { EXPECT_EQ(k.Joints()[1].parent, -1); }},
        {"a parent below -1", [&](Bytes& b) { Put<int32_t>(b, secondJoint, -9); }, true,
         [](const kuxModel& k) { EXPECT_EQ(k.Joints()[1].parent, -1); }},
        {"a material name of 32 characters", [&](Bytes& b) { std::memset(&b[at.materials], 'a', 32); }, true,
         [](const kuxModel& k) { EXPECT_EQ(std::string(k.Materials()[0].name), std::string(31, 'a')); }},
        {"no vertices, triangles or joints",
         [](Bytes& b) {
             // With the counts at zero, the bytes of those sections are left over, and a file
             // longer than its counts need still loads. The group stays, but its triangle numbers
             // now point at nothing and are dropped.
             for (size_t field : {offsetof(KuxFileHeader, triangles), offsetof(KuxFileHeader, vertices),
                                  offsetof(KuxFileHeader, joints)})
                 Put<uint32_t>(b, field, 0);
         },
         true, [](const kuxModel& k) { EXPECT_TRUE(k.Groups()[0].triangles.empty()); }},
    };
    // The case with too many keys writes 4 bytes before the second joint. This makes sure that the
    // place really is the root's key count, so a change of the record's layout fails here and does
    // not damage some other field.
    ASSERT_EQ(secondJoint - 4 - at.joints, offsetof(KuxFileJoint, keys));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the undamaged bytes, so the damage does not add up from one case
        // to the next.
        Bytes bytes = good;
        c.damage(bytes);
        Save("damaged.kux", bytes);
        kuxModel model;
        testing::internal::CaptureStderr();
        ASSERT_EQ(model.Load("damaged.kux"), c.loads);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "only a wrong magic or version is shown";
        if (!c.loads) {
            EXPECT_TRUE(model.Vertices().empty() && model.Triangles().empty() && model.Groups().empty() &&
                        model.Materials().empty() && model.Joints().empty())
                << "a refused file leaves the model empty";
            // A refused file leaves the default rate of 24 and 30 frames, not the 10 and 12
            // written in its header.
            EXPECT_EQ(model.GetRate(), 24.0f);
            EXPECT_EQ(model.GetFrameCount(), 30);
        }
        // The times cover the bind pose, before the first key, between the keys and after the
        // last, so a bad index that was kept would be used in one of them. The last draw leaves
        // the model posed at 40, where the child has moved, so a vertex found at its file position
        // really does ignore it.
        for (float t : {-1.0f, 0.0f, 6.0f, 40.0f}) DrawAt(model, t);
        if (c.check) c.check(model);
    }
}

TEST_F(KuxModels, NotAKuxFileSaysSoOnTheHeadlessMessageBox) {
    using Bytes = std::vector<uint8_t>;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // These fail at the first four bytes and show a message, unlike the header cut to 60 bytes in
    // the test above, whose magic and version are right and which is refused silently. A file of 2
    // bytes is too short to hold the magic and counts as the wrong format.
    const Case cases[] = {
        {"magic", [](Bytes& b) { b[1] = 'X'; }},
        {"version", [](Bytes& b) { b[3] = 2; }},
        {"shorter than the magic", [](Bytes& b) { b.resize(2); }},
    };
    for (const Case& c : cases) {
        Bytes bytes = contentgen::KuxFileBytes(TwoJointModel());
        c.damage(bytes);
        Save("bad.kux", bytes);
        kuxModel model;
        // The headless message box writes to stderr, so the text can be captured there. The
        // capture begins after the file is saved and ends before drawing, so it covers the load
        // alone.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(model.Load("bad.kux")) << c.what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR!!!: This is not a valid KUX file format!\n")
            << c.what;
        EXPECT_TRUE(DrawAt(model, 1.0f).empty()) << c.what << ": an empty model draws nothing";
    }
}

}  // namespace
