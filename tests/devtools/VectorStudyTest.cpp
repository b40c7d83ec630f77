/*
 * Checks vector projection, spherical interpolation and orthonormalization on small inputs whose
 * results can be worked out by hand, including degenerate ones.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/math/Vector3.h"

using namespace platform;

TEST(Vector3Study, ProjectionsKeepTheZeroRule) {
    const Vector3 tiny(std::numeric_limits<float>::denorm_min(), 0, 0);  // squared: below the smallest float
    EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), tiny), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), tiny), Vector3(1, 2, 3));
    // Dot 4 over squared length 4 gives factor 1, so the axis itself comes back.
    EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), Vector3(0, 2, 0)), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3(0, 2, 0)), Vector3(1, 0, 3));
}

TEST(Vector3Study, SlerpTurnsAlongTheArcAndBlendsTheLength) {
    // Lengths 1 and 3 blend to 2, while half of the 90 degree turn is 45.
    const Vector3 half = Vector3::Slerp(Vector3(1, 0, 0), Vector3(0, 3, 0), 0.5f);
    EXPECT_NEAR(half.magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3(1, 0, 0)), 45.0f, 1e-2f);
    EXPECT_EQ(Vector3::Slerp(Vector3(1, 0, 0), Vector3(0, 1, 0), 2.0f), Vector3(0, 1, 0)) << "clamped";
    // Opposite vectors fix no single turning plane, so only the length and the right angle are
    // checked, not a direction.
    const Vector3 opposite = Vector3::Slerp(Vector3(1, 0, 0), Vector3(-1, 0, 0), 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3(1, 0, 0)), 0.0f, 1e-4f);
}

TEST(Vector3Study, OrthoNormalizeGivesThreeUnitPerpendiculars) {
    Vector3 a(2, 0, 0), b(1, 1, 0), c(1, 1, 1);
    // Order matters: a keeps its direction, b loses its part along a, and c loses its parts along
    // both.
    Vector3::OrthoNormalize(a, b, c);
    EXPECT_EQ(a, Vector3(1, 0, 0));
    EXPECT_EQ(b, Vector3(0, 1, 0));
    EXPECT_EQ(c, Vector3(0, 0, 1));
}
