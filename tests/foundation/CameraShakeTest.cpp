/*
 * Drives a camera's shake and its view measurements. A shake call adds its strength and length to
 * what is still running, one routine runs it down frame by frame, and the camera then returns to
 * its rest rotation. The same component works out the view size from the screen and stretches the
 * listed sprites over it.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "foundation/CameraShake.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

CameraShake& MakeCamera(TestWorld& w, bool haveRota = false) {
    GameObject& camera = w.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>().orthographicSize = 5.0f;
    CameraShake& shake = camera.AddComponent<CameraShake>();
    shake.haveRota = haveRota;
    return shake;
}

}  // namespace

TEST(CameraShake, ShakesAddUpInOneRoutineAndTheCameraComesBackToRest) {
    for (bool haveRota : {false, true}) {
        TestWorld w;
        CameraShake& shake = MakeCamera(w, haveRota);
        w.Step();
        const float dt = Time::deltaTime();
        shake.ShakeCamera(0.3f, 0.5f);
        EXPECT_TRUE(shake.isRunning);
        // The first frame of decay happens inside the call, so 0.5 has already shrunk to about
        // 0.492 on return.
        EXPECT_NEAR(shake.shakeDuration, 0.5f * (1.0f - dt), 1e-6f);
        shake.ShakeCamera(0.3f, 0.5f);
        EXPECT_NEAR(shake.shakeAmount, 0.6f, 1e-6f);
        // The second call adds 0.5 to the rest, about 0.992 in all, with no extra decay, as the
        // routine is already running.
        EXPECT_NEAR(shake.shakeDuration, 0.5f * (1.0f - dt) + 0.5f, 1e-6f);
        EXPECT_NEAR(shake.startDuration, shake.shakeDuration, 1e-6f);

        w.Step();
        EXPECT_NE(shake.transform().localRotation(), Quaternion::identity());
        // Here ln(99.2) is about 4.6, so 6 s is enough.
        w.StepSeconds(6.0);  // about ln(100 D) seconds
        EXPECT_FALSE(shake.isRunning);
        EXPECT_EQ(shake.shakeAmount, 0.0f);
        const Quaternion rest = haveRota ? Quaternion::Euler(60, 0, 0) : Quaternion::identity();
        EXPECT_EQ(shake.transform().localRotation(), rest);
    }
}

TEST(CameraShake, AnEmptyShakeEndsAtOnce) {
    TestWorld w;
    CameraShake& shake = MakeCamera(w);
    shake.transform().SetLocalEulerAngles(Vector3(0, 0, 10));
    shake.ShakeCamera(0.0f, 0.0f);
    EXPECT_FALSE(shake.isRunning);
    EXPECT_EQ(shake.transform().localRotation(), Quaternion::identity());
}

TEST(CameraShake, PublishesTheViewAndStretchesBackgroundsOverIt) {
    TestWorld w;
    Screen::SetSize(1080, 2160);
    GameObject& backdrop = w.Create("Backdrop");
    SpriteRenderer& sprite = backdrop.AddComponent<SpriteRenderer>("menu_background");
    sprite.sprite.rect = Rect(0, 0, 1080, 1920);
    sprite.sprite.pixelsPerUnit = 100.0f;
    CameraShake& shake = MakeCamera(w);
    shake.lstSprSize.emplace_back(&sprite);
    EXPECT_FLOAT_EQ(CameraShake::CAMERA_HEIGHT, 10.0f);
    EXPECT_FLOAT_EQ(CameraShake::CAMERA_WIDTH, 5.0f);
    w.Step();
    const Vector3 s = backdrop.transform().localScale();
    // The view is 5 by 10 units and the sprite 10.8 by 19.2, which gives 5 / 10.8 and 10 / 19.2,
    // each axis on its own.
    EXPECT_NEAR(s.x, 0.4630f, 1e-4f);
    EXPECT_NEAR(s.y, 0.5208f, 1e-4f);
    EXPECT_EQ(s.z, 0.0f);
    // The screen size is static and outlives this test, so it is set again for later ones.
    Screen::SetSize(1080, 1920);
}
