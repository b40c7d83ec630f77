/*
 * Pins down the conventions of the math types that callers rely on: tiny vectors, rotation order,
 * angle wrapping and colour rounding.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"

using namespace platform;

TEST(Math, NormalizedIsZeroForTinyVectors) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector2(0, 1e-5f).normalized(), Vector2::zero());
    EXPECT_NEAR(Vector3(3, 4, 0).normalized().x, 0.6f, 1e-6f);
}

TEST(Math, EulerAppliesZThenXThenY) {
    // z 90 turns x to y; then x 90 turns y to z; then y 90 turns z to x.
    Quaternion q = Quaternion::Euler(90, 90, 90);
    Vector3 v = q * Vector3::right();
    EXPECT_NEAR(v.x, 1.0f, 1e-5f);
    // Angles well away from x = 90, where several angle triples describe the same rotation.
    Quaternion r = Quaternion::Euler(10, 20, 30);
    Vector3 e = r.eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 20, 1e-3f);
    EXPECT_NEAR(e.z, 30, 1e-3f);
    // Angles are read back as 0 to 360, so -90 returns as 270.
    EXPECT_NEAR(Quaternion::Euler(0, 0, -90).eulerAngles().z, 270, 1e-3f);
}

TEST(Math, AngleHelpers) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // A step of 3 would reach 12; it stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
    // 0.5 * 255 = 127.5 is rounded up to 128, not cut to 127.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
}
