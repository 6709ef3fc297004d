// The skeleton's affine matrices and quaternions, and the world transform of
// 3-D objects, against matrices and points worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/druxMatrix34.h"
#include "engine/core/druxQuat.h"
#include "engine/core/druxTransform.h"
#include "support/Vector3Near.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kHalfPi = kPi / 2;

using test::Near;
using test::Show;

::testing::AssertionResult Near(const druxQuat& actual, const druxQuat& expected, float tolerance = 1e-5f) {
    // Compared component by component, so q and -q count as different here although they are the
    // same rotation. The slerp test needs this to see the sign that b is left with.
    const float d[] = {actual.x - expected.x, actual.y - expected.y, actual.z - expected.z, actual.w - expected.w};
    for (float e : d)
        if (std::fabs(e) > tolerance)
            return ::testing::AssertionFailure()
                   << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                   << "), expected (" << expected.x << ", " << expected.y << ", " << expected.z << ", "
                   << expected.w << ")";
    return ::testing::AssertionSuccess();
}

// The sizes are deduced from the arrays, so one helper serves both the 3x4 matrices and the 4x4
// ones; arrays of different shapes do not compile.
template <int Rows, int Columns>
::testing::AssertionResult NearRows(const float (&actual)[Rows][Columns], const float (&expected)[Rows][Columns],
                                    float tolerance = 1e-5f) {
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (std::fabs(actual[r][c] - expected[r][c]) > tolerance)
                return ::testing::AssertionFailure() << "element [" << r << "][" << c << "] is " << actual[r][c]
                                                     << ", expected " << expected[r][c];
    return ::testing::AssertionSuccess();
}

druxVector3 Apply(const druxMatrix34& m, const druxVector3& p) {
    druxVector3 out;
    Transform34(p, m, out);
    return out;
}

druxMatrix34 Euler(float x, float y, float z) {
    druxMatrix34 m;
    EulerToMatrix34({x, y, z}, m);
    return m;
}

TEST(druxMatrix34, EulerAnglesTurnXFirstThenYThenZ) {
    struct Case {
        druxVector3 angles, point, expected;
    };
    // The first three cases turn about one axis each and fix the direction: a quarter turn about z
    // takes +x to +y, about x takes +y to +z, about y takes +z to +x. The last two combine axes
    // and so depend on the order.
    const Case cases[] = {
        {{0, 0, kHalfPi}, {1, 0, 0}, {0, 1, 0}},
        {{kHalfPi, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, kHalfPi, 0}, {0, 0, 1}, {1, 0, 0}},
        // x first: (0,1,0) -> (0,0,1), then y: -> (1,0,0).
        {{kHalfPi, kHalfPi, 0}, {0, 1, 0}, {1, 0, 0}},
        // x first: (0,0,1) -> (0,-1,0), then z: -> (1,0,0). The other order
        // would give (0,-1,0).
        {{kHalfPi, 0, kHalfPi}, {0, 0, 1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        const druxMatrix34 m = Euler(c.angles.x, c.angles.y, c.angles.z);
        EXPECT_TRUE(Near(Apply(m, c.point), c.expected)) << "angles " << Show(c.angles) << " on " << Show(c.point);
        // Column 3 holds the translation; angles alone must give none.
        EXPECT_EQ(m.m[0][3], 0.0f);
        EXPECT_EQ(m.m[1][3], 0.0f);
        EXPECT_EQ(m.m[2][3], 0.0f);
    }
}

TEST(druxMatrix34, MultiplyAppliesTheRightFactorFirstAndMayWriteOverAnInput) {
    druxMatrix34 turn = Euler(0, 0, kHalfPi);
    // A quarter turn about z that then moves by (1, 2, 3), so both the rotation and the
    // translation show which factor came first.
    turn.m[0][3] = 1, turn.m[1][3] = 2, turn.m[2][3] = 3;
    const druxMatrix34 shift = {{{1, 0, 0, 10}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    druxMatrix34 out;
    MultiplyMatrix34(turn, shift, out);
    // The last column is where the origin goes: shifted to (10, 0, 0), turned to (0, 10, 0), then
    // moved by (1, 2, 3) to (1, 12, 3).
    const float turnAfterShift[3][4] = {{0, -1, 0, 1}, {1, 0, 0, 12}, {0, 0, 1, 3}};
    EXPECT_TRUE(NearRows(out.m, turnAfterShift));
    MultiplyMatrix34(shift, turn, out);
    // Here the origin goes to (1, 2, 3) first and the shift adds 10 to x, giving (11, 2, 3). The
    // rotation part is the same in both orders because shift does not turn.
    const float shiftAfterTurn[3][4] = {{0, -1, 0, 11}, {1, 0, 0, 2}, {0, 0, 1, 3}};
    EXPECT_TRUE(NearRows(out.m, shiftAfterTurn));

    druxMatrix34 inPlace = turn;
    // The output is also the left factor. Elements written straight into it would be read again
    // for the rest of their row, so the product has to be finished from unchanged inputs.
    MultiplyMatrix34(inPlace, shift, inPlace);
    EXPECT_TRUE(NearRows(inPlace.m, turnAfterShift));
}

TEST(druxMatrix34, InverseTransformUndoesRigidTransforms) {
    // The middle triple has y at a quarter turn, where the x and z turns fall on the same line;
    // the others are ordinary mixed angles.
    const druxVector3 angles[] = {{0.3f, -1.1f, 2.0f}, {kHalfPi, kHalfPi, kHalfPi}, {-2.5f, 0.7f, 0.1f}};
    const druxVector3 points[] = {{1, 2, 3}, {-40, 0.5f, 7}, {0, 0, 0}};
    for (const druxVector3& a : angles) {
        druxMatrix34 fromEuler;
        EulerToMatrix34(a, fromEuler);
        druxQuat q;
        EulerToQuat(a, q);
        // The translation is set before the conversion here, since QuatToMatrix34 fills only the
        // rotation and keeps column 3. The Euler matrix gets the same translation after its
        // conversion.
        druxMatrix34 fromQuat = {{{0, 0, 0, 5}, {0, 0, 0, -6}, {0, 0, 0, 7}}};
        QuatToMatrix34(q, fromQuat);
        fromEuler.m[0][3] = 5, fromEuler.m[1][3] = -6, fromEuler.m[2][3] = 7;
        for (const druxMatrix34* m : {&fromEuler, &fromQuat})
            for (const druxVector3& p : points) {
                druxVector3 back;
                // There and back must give the point again: the inverse takes the translation off
                // first and then turns back. This holds for matrices without scale, which are the
                // only ones made here.
                InverseTransform34(Apply(*m, p), *m, back);
                EXPECT_TRUE(Near(back, p, 1e-4f)) << "angles " << Show(a);
            }
    }
    // The rotation alone, translation ignored: a quarter turn about z back.
    druxMatrix34 m = Euler(0, 0, kHalfPi);
    // A large translation makes any use of it visible: taking it off (0, 1, 0) before turning back
    // would give (1, 100, 0) instead of (1, 0, 0).
    m.m[0][3] = 100;
    druxVector3 out;
    InverseRotate34({0, 1, 0}, m, out);
    EXPECT_TRUE(Near(out, {1, 0, 0}));
}

TEST(druxQuat, EulerAnglesGiveTheSameRotationAsTheMatrix) {
    druxQuat q;
    EulerToQuat({0, 0, kHalfPi}, q);
    // A quaternion holds the sine and cosine of half the angle. For a quarter turn about z that is
    // sin 45° in z and cos 45° in w, both the square root of 0.5.
    EXPECT_TRUE(Near(q, {0, 0, std::sqrt(0.5f), std::sqrt(0.5f)}));

    for (const druxVector3& a : {druxVector3{0.3f, -1.1f, 2.0f}, druxVector3{kHalfPi, 0, kHalfPi},
                                 druxVector3{-2.5f, 0.7f, 0.1f}}) {
        EulerToQuat(a, q);
        druxMatrix34 fromQuat = {{{0, 0, 0, 1}, {0, 0, 0, 2}, {0, 0, 0, 3}}};
        QuatToMatrix34(q, fromQuat);
        druxMatrix34 expected = Euler(a.x, a.y, a.z);
        expected.m[0][3] = 1, expected.m[1][3] = 2, expected.m[2][3] = 3;  // left as it was
        EXPECT_TRUE(NearRows(fromQuat.m, expected.m)) << "angles " << Show(a);
    }
}

TEST(druxQuat, SlerpTakesTheShortArc) {
    const druxQuat identity{0, 0, 0, 1};
    // An eighth of a turn is 45°, so its half angle is pi / 8.
    const float s8 = std::sin(kPi / 8), c8 = std::cos(kPi / 8);
    const druxQuat quarterZ{0, 0, std::sqrt(0.5f), std::sqrt(0.5f)}, eighthZ{0, 0, s8, c8};
    struct Case {
        const char* what;
        druxQuat a, b;
        float t;
        // bAfter is part of the contract: when a and b have a negative dot product, QuatSlerp
        // negates the caller's b in place. Identity with minusQuarter has the dot product -0.707,
        // so b comes back as quarterZ and the halfway result is eighthZ.
        druxQuat expected, bAfter;
    };
    const druxQuat minusQuarter{0, 0, -std::sqrt(0.5f), -std::sqrt(0.5f)};
    const Case cases[] = {
        {"start", identity, quarterZ, 0.0f, identity, quarterZ},
        {"end", identity, quarterZ, 1.0f, quarterZ, quarterZ},
        {"middle of a quarter turn is an eighth", identity, quarterZ, 0.5f, eighthZ, quarterZ},
        {"a quaternion with itself", quarterZ, quarterZ, 0.3f, quarterZ, quarterZ},
        {"the far side of the same turn is turned round", identity, minusQuarter, 0.5f, eighthZ, quarterZ},
        {"q and -q: the same rotation", quarterZ, minusQuarter, 0.7f, quarterZ, quarterZ},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, because the call may change it.
        druxQuat b = c.b, out;
        QuatSlerp(c.a, b, c.t, out);
        EXPECT_TRUE(Near(out, c.expected)) << c.what;
        EXPECT_TRUE(Near(b, c.bAfter)) << c.what << ": b as the call leaves it";
    }
}

TEST(druxTransform, WorldScalesThenTurnsThenMoves) {
    druxTransform t;
    EXPECT_EQ(t.UpdateWorld(), MatrixIdentity());

    t.SetTranslation(1, 2, 3);
    const Matrix4 moved = t.UpdateWorld();
    // Matrix4 keeps the translation in its fourth row, for points written as row vectors, while
    // druxMatrix34 keeps it in the last column.
    const float row4[4] = {moved.m[3][0], moved.m[3][1], moved.m[3][2], moved.m[3][3]};
    EXPECT_EQ(row4[0], 1.0f);
    EXPECT_EQ(row4[1], 2.0f);
    EXPECT_EQ(row4[2], 3.0f);
    EXPECT_EQ(row4[3], 1.0f);

    t.Reset();
    t.SetScale(2, 2, 2);
    t.SetTranslation(10, 0, 0);
    // 1 is doubled to 2 and then moved by 10 to 12; moving first would give 22.
    const Vec4 p = TransformPoint(t.UpdateWorld(), 1, 0, 0);
    EXPECT_FLOAT_EQ(p.x, 12.0f) << "scaled first, moved last";
    EXPECT_FLOAT_EQ(p.y, 0.0f);

    // Half a turn of roll, as the fish draw their models: the snout at -x
    // ends up at +x and the back (+y) at -y, up on the screen.
    t.Reset();
    // The arguments are yaw, pitch, roll, so this is a half turn about z: (-1, 0, 0) becomes (1,
    // 0, 0) and lands at x = 101, and (0, 1, 0) becomes (0, -1, 0) and lands at y = 199.
    t.SetRotation(0, 0, kPi);
    t.SetTranslation(100, 200, 300);
    const Matrix4& w = t.UpdateWorld();
    const Vec4 snout = TransformPoint(w, -1, 0, 0), back = TransformPoint(w, 0, 1, 0);
    EXPECT_NEAR(snout.x, 101.0f, 1e-4);
    EXPECT_NEAR(back.y, 199.0f, 1e-4);
    EXPECT_NEAR(back.z, 300.0f, 1e-4);
}

TEST(druxTransform, RotationIsRollThenPitchThenYaw) {
    const float yaw = 0.3f, pitch = -0.2f, roll = 1.1f;
    druxTransform t;
    t.SetRotation(yaw, pitch, roll);
    EXPECT_EQ(t.yaw, yaw);
    EXPECT_EQ(t.pitch, pitch);
    EXPECT_EQ(t.roll, roll);
    const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch),
                cr = std::cos(roll), sr = std::sin(roll);
    // Each row is where one axis ends up. The x axis is rolled to (cr, sr, 0), pitched to (cr, sr
    // * cp, sr * sp), and the yaw then mixes x and z into the first row. Another order of turns
    // would put the products in other places.
    const float expected[4][4] = {{cr * cy + sr * sp * sy, sr * cp, -cr * sy + sr * sp * cy, 0},
                                  {-sr * cy + cr * sp * sy, cr * cp, sr * sy + cr * sp * cy, 0},
                                  {cp * sy, -sp, cp * cy, 0},
                                  {0, 0, 0, 1}};
    // SetRotation has already built this matrix; UpdateWorld has not been called yet.
    EXPECT_TRUE(NearRows(t.rotation.m, expected));
    EXPECT_TRUE(NearRows(t.UpdateWorld().m, expected)) << "scale and translation are still identity";
}

}  // namespace
