/*
 * OnShake only raises a flag and the next OnFrame starts the tween, so several requests before
 * that frame give a single shake.
 */
#include "foundation/CameraController.h"

#include "platform/tween/Tweens.h"

using namespace platform;

void CameraController::OnCreate() {
    if (!Instance) Instance = this;
}

void CameraController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CameraController::OnFrame() {
    if (!IsShake) return;
    PurkCamera();
    IsShake = false;
}

void CameraController::OnShake() { IsShake = true; }

void CameraController::PurkCamera() {
    Tweens::ShakePosition(transform(), 1.0f, 1.0f, 10, 90.0f, false, true);
}
