#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SpriteRenderer;
}

// Sits on the main camera: publishes the view's world size, stretches the background sprites
// over the whole view, and tilts the camera by dying random angles when explosions shake it.
class CameraShake : public platform::Behaviour<CameraShake> {
public:
    static inline CameraShake* instance = nullptr;
    static inline float CAMERA_HEIGHT = 0.0f;
    static inline float CAMERA_WIDTH = 0.0f;

    bool debugMode = false;
    float shakeAmount = 0.0f;    // degrees
    float shakeDuration = 0.0f;  // the shake runs while this exceeds 0.01
    float shakePercentage = 0.0f;
    float startAmount = 0.0f;
    float startDuration = 0.0f;
    float height = 0.0f;
    float width = 0.0f;
    bool isRunning = false;
    bool smooth = false;
    float smoothAmount = 5.0f;
    std::vector<platform::Ref<platform::SpriteRenderer>> lstSprSize;
    // Rests tilted 60 degrees about x instead of upright.
    bool haveRota = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void ShakeCamera();
    // Adds to the running shake, or starts one.
    void ShakeCamera(float amount, float duration);

private:
    platform::Routine Shake();
    void FitBackgrounds();
};
