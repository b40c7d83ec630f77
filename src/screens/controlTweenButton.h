#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tween.h"

// An attention wiggle: a rock left and right, a settle, a little bounce, and again.
class controlTweenButton : public platform::Behaviour<controlTweenButton> {
public:
    static constexpr float kAngle = 15.0f;
    static constexpr float kRockSeconds = 0.2f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kBounceSeconds = 0.2f;
    static constexpr float kBounceHeight = 10.0f;
    static constexpr int kLoops = 10;

    platform::Quaternion myQuater;
    platform::Tween m;  // the rock
    platform::Tween n;  // the settle
    platform::Tween j;  // the bounce
    bool isVideo = false;  // rocks without end

    void OnActivate() override;
    void OnDeactivate() override;
    void Rotate();
    void Idle();
    void Move();
};
