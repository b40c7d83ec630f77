/*
 * Casts rays and boxes against 3D colliders and checks what is hit, how far away, and with which
 * normal. Screen positions go from world units to pixels and back into rays through two helpers
 * that undo each other, so a test can aim in world units. The buttons share one layer by default,
 * and the masks passed to the casts pick that layer or miss it.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

constexpr int kButtons = 8;

// An orthographic camera of size 5 over a 1080 x 1920 screen, standing at z = -10 and looking
// along +z: the ray through a screen point starts at that point in world units.
Ray CameraRay(Vector2 pixel) {
    // Size 5 is half the view height, so 10 units span 1920 pixels. Pixel (540, 960) is the middle
    // and maps to x = 0, y = 0.
    const float unitsPerPixel = 2.0f * 5.0f / 1920.0f;
    Vector3 origin((pixel.x - 540.0f) * unitsPerPixel, (pixel.y - 960.0f) * unitsPerPixel, -10.0f);
    return Ray(origin, Vector3::forward());
}

// Undoes the mapping in CameraRay: 0.2 right and 1.3 up becomes pixel (578.4, 1209.6). Both have
// to use the same size and screen.
Vector2 PixelOf(Vector2 world) {
    const float pixelsPerUnit = 1920.0f / 10.0f;
    return {540.0f + world.x * pixelsPerUnit, 960.0f + world.y * pixelsPerUnit};
}

GameObject& Button(TestWorld& tw, const char* name, Vector3 at, int layer = kButtons) {
    GameObject& go = tw.Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition(at);
    go.AddComponent<BoxCollider>();
    return go;
}

}  // namespace

TEST(Physics3D, RayThroughAScreenPointHitsTheBoxUnderIt) {
    TestWorld tw;
    Button(tw, "12", {0, 1, 0});
    GameObject& turned = Button(tw, "13", {3, 1, 0});
    turned.transform().SetEulerAngles({0, 0, 45});
    turned.transform().SetLocalScale({2, 2, 2});  // a diamond reaching 1.41 from its centre

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(CameraRay(PixelOf({0.2f, 1.3f})), hit, Mathf::Infinity, 1u << kButtons));
    EXPECT_EQ(hit.transform()->gameObject().name(), "12");
    // The ray starts at z = -10 and the box's near face is at -0.5, which gives 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // At x = 0.9 the ray passes between the first box, which ends at 0.5, and the diamond, which
    // begins at about 1.59.
    EXPECT_FALSE(Physics::Raycast(CameraRay(PixelOf({0.9f, 1.0f})), Mathf::Infinity, 1u << kButtons))
        << "beside the button";
    EXPECT_FALSE(Physics::Raycast(CameraRay(PixelOf({0.2f, 1.3f})), Mathf::Infinity, 1u << 9))
        << "on another layer";

    ASSERT_TRUE(Physics::Raycast(CameraRay(PixelOf({3.0f, 2.3f})), hit, Mathf::Infinity, 1u << kButtons));
    EXPECT_EQ(hit.transform()->gameObject().name(), "13");
    // The point is 1.1 off the centre both ways. That lies within the diamond's bounding square of
    // 1.41, but 1.1 + 1.1 = 2.2 is beyond its slanted edge.
    EXPECT_FALSE(Physics::Raycast(CameraRay(PixelOf({4.1f, 2.1f})), Mathf::Infinity, 1u << kButtons))
        << "inside the square's corner but outside the turned box";
    turned.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(CameraRay(PixelOf({3.0f, 2.3f}))));
}

TEST(Physics3D, RaycastAllSortsHitsAndLeavesOutWhatContainsTheOrigin) {
    TestWorld tw;
    tw.Create("ball").AddComponent<SphereCollider>().SetRadius(0.5f);
    Button(tw, "far", {0, 0, 3});
    Ray ray({0, 0, -10}, Vector3::forward());

    auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].transform()->gameObject().name(), "ball");
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 12.5f, 1e-4f);
    // The far box is 12.5 away, so a limit of 10 leaves just the ball.
    EXPECT_EQ(Physics::RaycastAll(ray, 10.0f).size(), 1u);

    RaycastHit hit;
    // This ray starts at the ball's centre; the ball is passed over and the box behind it is the
    // hit.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, Vector3::forward()), hit));
    EXPECT_EQ(hit.transform()->gameObject().name(), "far");
}

TEST(Physics3D, BoxCastSweepsTheWholeBox) {
    TestWorld tw;
    Button(tw, "left", {-1, 0, 0});
    Button(tw, "right", {1, 0, 0});
    tw.Create("ball").AddComponent<SphereCollider>().transform().SetPosition({0, 0, 5});
    // `wide` holds half extents: the box is 1.2 across and overlaps both buttons, whose inner
    // sides are at -0.5 and 0.5.
    const Vector3 start(0, 0, -10), wide(0.6f, 0.1f, 0.1f);

    // The limit of 12 matters: the ball's near side is 14.5 away and would otherwise be hit
    // through the gap.
    EXPECT_TRUE(Physics::Raycast(Ray(start, Vector3::forward()), 12.0f) == false)
        << "a ray slips between the buttons";
    RaycastHit hit;
    ASSERT_TRUE(Physics::BoxCast(start, wide, Vector3::forward(), hit));
    // The distance counts from the box's centre to where it stops: 9.5 to the face, less its half
    // depth of 0.1.
    EXPECT_NEAR(hit.distance, 9.4f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(Physics::BoxCastAll(start, wide, Vector3::forward()).size(), 3u);

    // Turned a quarter, the same box is thin across and reaches the ball only.
    ASSERT_TRUE(Physics::BoxCast(start, wide, Vector3::forward(), hit, Quaternion::Euler(0, 0, 90)));
    EXPECT_EQ(hit.transform()->gameObject().name(), "ball");
    EXPECT_NEAR(hit.distance, 14.4f, 1e-3f);

    // A box that starts on a button: only the sweep of all hits reports it, at distance 0.
    EXPECT_FALSE(Physics::BoxCast({1, 0, 0}, {0.1f, 0.1f, 0.1f}, Vector3::up(), hit));
    auto touching = Physics::BoxCastAll({1, 0, 0}, {0.1f, 0.1f, 0.1f}, Vector3::up(), Quaternion::identity(), 5.0f);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0].distance, 0.0f);
    // An overlap at the start has no entry face, so the normal is the reverse of the upward sweep.
    EXPECT_EQ(touching[0].normal, Vector3::down());
}
