#pragma once

#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace tween_testing {

// A fresh object for a tween to move, standing at `at`.
inline platform::Transform& Place(testing_support::TestWorld& tw, platform::Vector3 at = {}) {
    platform::Transform& t = tw.Create("target").transform();
    t.SetPosition(at);
    return t;
}

inline void ExpectNear(const platform::Vector3& a, const platform::Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace tween_testing
