/*
 * Tests how the orthographic camera turns screen points into world points and rays, and how
 * Camera::main() chooses among cameras. MakeCamera() places one in a TestWorld, and the tests
 * change its size, transform or activity, or the screen, and ask again at once, without stepping
 * the world.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

Camera& MakeCamera(testing_support::TestWorld& w, const char* tag = "MainCamera") {
    auto& go = w.Create("Camera");
    go.SetTag(tag);
    // Ten units back, so a screen point with depth 10 lands on the plane z = 0.
    go.transform().SetPosition({0, 0, -10});
    return go.AddComponent<Camera>();
}

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

}  // namespace

TEST(Camera, MapsScreenCornersToTheOrthographicView) {
    testing_support::TestWorld w;
    Camera& cam = MakeCamera(w);
    EXPECT_EQ(Camera::main(), &cam);
    EXPECT_NEAR(cam.aspect(), 1080.0f / 1920.0f, 1e-6f);

    // Size 5: ten units high, 5.625 wide on a 9:16 screen; z is the depth in front of it.
    struct Case {
        Vector3 screen, world;
    } cases[] = {
        {{540, 960, 10}, {0, 0, 0}},
        {{0, 0, 10}, {-2.8125f, -5, 0}},
        {{1080, 1920, 0}, {2.8125f, 5, -10}},
        {{810, 480, 10}, {1.40625f, -2.5f, 0}},
    };
    // Each pair is checked in both directions. In the last, x is (810 / 1080 - 0.5) * 5.625 =
    // 1.40625 and y is (480 / 1920 - 0.5) * 10 = -2.5.
    for (const auto& c : cases) {
        ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
    }

    // The height stays ten units and only the width follows the aspect: the left edge is now -5 *
    // 0.5 = -2.5.
    Screen::SetSize(1080, 2160);
    EXPECT_NEAR(cam.aspect(), 0.5f, 1e-6f);
    ExpectNear(cam.ScreenToWorldPoint({0, 2160, 10}), {-2.5f, 5, 0});
}

TEST(Camera, FollowsItsTransformAndCastsRaysAlongItsForwardAxis) {
    testing_support::TestWorld w;
    Camera& cam = MakeCamera(w);
    cam.orthographicSize = 8;
    cam.transform().SetPosition({3, 4, -10});
    ExpectNear(cam.ScreenToWorldPoint({540, 1920, 10}), {3, 12, 0});

    Ray straight = cam.ScreenPointToRay({540, 960, 0});
    // A ray starts on the near clip plane, even for a screen point with depth 0.
    ExpectNear(straight.origin, {3, 4, -10 + cam.nearClipPlane});
    ExpectNear(straight.direction, {0, 0, 1});

    // Tilted 60 degrees about x, as the campaign map's camera is.
    cam.transform().SetEulerAngles({60, 0, 0});
    Ray tilted = cam.ScreenPointToRay({540, 960, 0});
    // Forward is (0, -sin 60, cos 60), and the up axis used below is (0, cos 60, sin 60).
    ExpectNear(tilted.direction, {0, -0.8660254f, 0.5f});
    // A point above the centre of the screen moves along the tilted up axis.
    Vector3 top = cam.ScreenToWorldPoint({540, 1920, 0});
    ExpectNear(top - cam.transform().position(), Vector3(0, 0.5f, 0.8660254f) * 8.0f);
}

TEST(Camera, MainPrefersTheTaggedCameraAndForgetsInactiveOnes) {
    testing_support::TestWorld w;
    EXPECT_EQ(Camera::main(), nullptr);
    // An untagged camera serves as a fallback until a tagged one exists, and again once that is
    // inactive.
    Camera& other = MakeCamera(w, "Untagged");
    EXPECT_EQ(Camera::main(), &other);
    Camera& tagged = MakeCamera(w);
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &other);
    w->Destroy(other.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}
