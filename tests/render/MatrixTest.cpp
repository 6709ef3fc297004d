// The matrix functions: row vectors, left-handed, products left to right.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/render/Matrix4.h"

namespace {

// As a float this is not exactly a quarter turn, so its cosine comes out near zero rather than
// zero; hence the tolerances below.
constexpr float kHalfPi = 1.5707964f;

// The w check holds only for matrices that need no perspective divide, which includes the
// orthographic one.
void ExpectPoint(const Matrix4& m, float x, float y, float z, float ex, float ey, float ez, const char* what) {
    const Vec4 p = TransformPoint(m, x, y, z);
    EXPECT_NEAR(p.x, ex, 1e-5) << what;
    EXPECT_NEAR(p.y, ey, 1e-5) << what;
    EXPECT_NEAR(p.z, ez, 1e-5) << what;
    EXPECT_NEAR(p.w, 1.0f, 1e-6) << what;
}

}  // namespace

// A transposed matrix would turn the other way and give -1 where 1 is expected.
TEST(Matrix4, RotationsTurnTheUnitAxesTheLeftHandedWay) {
    ExpectPoint(MatrixRotationZ(kHalfPi), 1, 0, 0, 0, 1, 0, "z: x goes to y");
    ExpectPoint(MatrixRotationX(kHalfPi), 0, 1, 0, 0, 0, 1, "x: y goes to z");
    ExpectPoint(MatrixRotationY(kHalfPi), 0, 0, 1, 1, 0, 0, "y: z goes to x");
}

TEST(Matrix4, YawPitchRollAppliesRollThenPitchThenYaw) {
    // Three different angles of mixed sign, so that swapped arguments or a swapped order show up.
    const float yaw = 0.7f, pitch = -0.3f, roll = 2.1f;
    const Matrix4 expected =
        MatrixMultiply(MatrixMultiply(MatrixRotationZ(roll), MatrixRotationX(pitch)), MatrixRotationY(yaw));
    const Matrix4 m = MatrixRotationYawPitchRoll(yaw, pitch, roll);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(m.m[i][j], expected.m[i][j], 1e-6) << i << "," << j;
    }
    // A pure roll of a quarter turn still maps x to y.
    ExpectPoint(MatrixRotationYawPitchRoll(0, 0, kHalfPi), 1, 0, 0, 0, 1, 0, "roll only");
}

TEST(Matrix4, ProductsApplyTheLeftFactorFirst) {
    // Worked on x = 1: 1 * 2 + 10 = 12 here, while the reverse order below gives (1 + 10) * 2 =
    // 22.
    const Matrix4 world = MatrixMultiply(MatrixScaling(2, 2, 2), MatrixTranslation(10, 0, 0));
    ExpectPoint(world, 1, 0, 0, 12, 0, 0, "scale, then translate");
    ExpectPoint(MatrixMultiply(MatrixTranslation(10, 0, 0), MatrixScaling(2, 2, 2)), 1, 0, 0, 22, 0, 0,
                "translate, then scale");
    EXPECT_EQ(MatrixMultiply(world, MatrixIdentity()), world);
}

TEST(Matrix4, OrthoOffCenterMapsTheBoxOntoClipSpaceWithDepthZeroToOne) {
    // The box is centred on (100, 150, 510), not the origin, so the offsets are tested as well as
    // the scales; the middle depth is (510 - 10) / 1000 = 0.5.
    const Matrix4 m = MatrixOrthoOffCenterLH(-100, 300, 50, 250, 10, 1010);
    ExpectPoint(m, -100, 50, 10, -1, -1, 0, "left bottom near");
    ExpectPoint(m, 300, 250, 1010, 1, 1, 1, "right top far");
    ExpectPoint(m, 100, 150, 510, 0, 0, 0.5f, "centre");
}
