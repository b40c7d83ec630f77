/*
 * Measures the view, fits the backgrounds and runs a fading rotation shake. Both ShakeCamera
 * overloads record the starting values that Shake scales from, and start the routine only while
 * isRunning is clear; a call during a shake just changes the amounts the running loop reads.
 */
#include "foundation/CameraShake.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {

Camera* ViewOf(const Component& self) {
    if (Camera* main = Camera::main()) return main;
    return self.GetComponent<Camera>();
}

// Normalised linear interpolation, the short way round.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; flipping b when the dot product is
    // negative picks the shorter arc.
    if (Quaternion::Dot(a, b) < 0.0f) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
    const float s = 1.0f - t;
    return Quaternion(a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t).normalized();
}

}  // namespace

void CameraShake::OnCreate() {
    // The first instance stays published, and OnDestroy clears the pointer only for that one.
    if (!instance) instance = this;
    if (Camera* view = ViewOf(*this)) {
        // orthographicSize is half the view's height: size 5 at aspect 0.5 gives 10 by 5 units.
        CAMERA_HEIGHT = 2.0f * view->orthographicSize;
        CAMERA_WIDTH = CAMERA_HEIGHT * view->aspect();
    } else {
        Log::Warning("CameraShake on \"", gameObject().name(), "\" finds no camera; the view size stays unknown");
    }
}

void CameraShake::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CameraShake::OnFirstFrame() {
    FitBackgrounds();
    if (debugMode) ShakeCamera();
}

void CameraShake::FitBackgrounds() {
    Camera* view = ViewOf(*this);
    if (!view) return;
    height = 2.0f * view->orthographicSize;
    width = height * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    for (const Ref<SpriteRenderer>& renderer : lstSprSize) {
        if (!renderer || !renderer->sprite) continue;
        const Sprite& sprite = renderer->sprite;
        const float ppu = sprite.pixelsPerUnit;
        // Each axis is scaled on its own, so proportions may change: a sprite 1080 pixels wide at
        // 100 per unit spans 10.8 units, and a view 5.4 wide scales it by 0.5.
        renderer->transform().SetLocalScale(
            Vector3(width / (sprite.rect.width / ppu), height / (sprite.rect.height / ppu), 0.0f));
    }
}

void CameraShake::ShakeCamera() {
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    if (!isRunning) StartRoutine(Shake());
}

void CameraShake::ShakeCamera(float amount, float duration) {
    shakeAmount += amount;
    shakeDuration += duration;
    // The fade restarts from the sum: 0.4 left plus 0.5 added counts as a full 0.9.
    startAmount = shakeAmount;
    startDuration = shakeDuration;
    if (!isRunning) StartRoutine(Shake());
}

Routine CameraShake::Shake() {
    isRunning = true;
    while (shakeDuration > 0.01f) {
        const Vector3 r = Random::insideUnitSphere() * shakeAmount;
        shakePercentage = shakeDuration / startDuration;
        shakeAmount = startAmount * shakePercentage;
        // This removes a fraction of what is left each frame, so the duration is not in seconds: a
        // value of 1 takes about 4.6 seconds to fall to 0.01.
        shakeDuration = Mathf::Lerp(shakeDuration, 0.0f, Time::deltaTime());
        const Quaternion tilt = Quaternion::Euler(r.x, r.y, 0.0f);
        Transform& t = transform();
        // Smooth mode eases towards the new tilt, while the other branch piles each tilt on the
        // last.
        if (smooth) t.SetLocalRotation(Nlerp(t.localRotation(), tilt, Mathf::Clamp01(Time::deltaTime() * smoothAmount)));
        else t.SetLocalRotation(t.localRotation() * tilt);
        co_await NextFrame();
    }
    shakeAmount = 0.0f;
    shakeDuration = 0.0f;
    // The tilts do not cancel out, so the rest pose is set outright.
    transform().SetLocalRotation(haveRota ? Quaternion::Euler(60.0f, 0.0f, 0.0f) : Quaternion::identity());
    isRunning = false;
}
