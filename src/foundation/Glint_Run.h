/*
 * Holds the settings and running tweens of Glint_Run; Play hands the settings over as it creates
 * the tweens, so most edits show only at the next Play.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Signal.h"

namespace platform {
class Transform;
}

// A configurable entrance for interface pieces: a scale, a colour and a move tween, each
// optional, with a completion event.
class Glint_Run : public platform::Behaviour<Glint_Run> {
public:
    platform::Signal<> OnComplete;
    platform::Tween tween, tweenMove, tweenColor;
    // When false, nothing starts on activation and other code has to call Play.
    bool isAuto = true;
    platform::Vector3 ScaleIdleVT = platform::Vector3::one();
    bool isScale = false;
    float scale = 1.0f;
    float duration = 0.0f;
    float delay = 0.0f;
    // Multiplies ScaleIdleVT into the starting scale: (1, 1, 1) with 0.5 starts at half size.
    float ScaleIdle = 1.0f;
    bool isLoopScale = false;
    bool isColor = false;
    platform::Color color = platform::Color::white();
    float durationColor = 0.0f;
    float delayColor = 0.0f;
    platform::Color IdleColor = platform::Color::white();
    bool isMove = false;
    // The goal of the move when Target is empty.
    platform::Vector3 PositionMove;
    float durationMove = 0.0f;
    float delayMove = 0.0f;
    platform::Ref<platform::Transform> Target;
    // Start of the move: a local position with a RectTransform, a world position without one.
    platform::Vector3 idlePositon;

    void OnActivate() override;
    void OnDeactivate() override;
    void Play();
};
