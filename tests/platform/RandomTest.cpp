#include <gtest/gtest.h>

#include <climits>

#include "support/HeadlessEngine.h"

namespace {

using Random = HeadlessEngine;

TEST_F(Random, SeedOneGivesTheKnownFirstValue) {
    drux().SeedRandom(1);
    EXPECT_EQ(drux().NextRandomInt(0, 99), 79);  // s = 2745024, (s ^ 83) % 100
    EXPECT_EQ(gRandomSeed, 2745024u);
}

TEST_F(Random, DegenerateRangesGiveMinAndStillAdvance) {
    const struct {
        int min, max;
    } cases[] = {{5, 5}, {5, 4}, {10, -10}, {INT_MAX, INT_MIN}};
    for (const auto& c : cases) {
        drux().SeedRandom(1);
        EXPECT_EQ(drux().NextRandomInt(c.min, c.max), c.min) << c.min << ".." << c.max;
        EXPECT_EQ(gRandomSeed, 2745024u);
    }
}

TEST_F(Random, ValuesStayInsideTheirRange) {
    drux().SeedRandom(12345);
    for (int i = 0; i < 2000; ++i) {
        const int v = drux().NextRandomInt(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        const float f = drux().NextRandomFloat(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
    }
    // The whole int span is one range too and must not divide by zero.
    drux().SeedRandom(1);
    EXPECT_EQ(drux().NextRandomInt(INT_MIN, INT_MAX), static_cast<int>(INT_MIN + (2745024u ^ 83u)));
}

TEST_F(Random, FloatFactorComesFromTheHighHalfOfTheSeed) {
    // s >> 16 == 0 gives min; s >> 16 == 0xFFFF rounds the factor to 1, so max.
    gRandomSeed = (0u - 2531011u) * 0xB9B33155u;  // the seed whose next value is 0 (214013 inverted)
    EXPECT_EQ(drux().NextRandomFloat(3.0f, 5.0f), 3.0f);
    gRandomSeed = (0xFFFF0000u - 2531011u) * 0xB9B33155u;
    EXPECT_EQ(drux().NextRandomFloat(3.0f, 5.0f), 5.0f);
}

TEST_F(Random, SeedZeroTakesTheClock) {
    backend().SetClock(424242);
    drux().SeedRandom(0);
    EXPECT_EQ(gRandomSeed, 424242u);
}

}  // namespace
