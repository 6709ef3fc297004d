// Comparing 3-D points within a tolerance, with both shown on failure.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/core/druxVector3.h"

namespace test {

inline std::string Show(const druxVector3& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

// The tolerance holds for each axis alone, not for the distance: at 0.1, an offset of 0.09 on all
// three axes passes although the points lie about 0.16 apart. A NaN in either point fails, as its
// comparison is false.
inline ::testing::AssertionResult Near(const druxVector3& actual, const druxVector3& expected,
                                       float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << Show(actual) << ", expected " << Show(expected);
}

}  // namespace test
