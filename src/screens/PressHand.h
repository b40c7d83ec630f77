#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class RectTransform;
}
class FixResolutionCanvas;

// A hand hint bound to one stored step: it points until the player presses it, once.
class PressHand : public platform::Behaviour<PressHand> {
public:
    static constexpr float kTallRatio = 0.5f;
    static constexpr float kTallLift = 42.0f;

    std::string TutorialStep;  // the stored key of the step
    platform::Ref<platform::GameObject> a;
    platform::Ref<FixResolutionCanvas> FixResoCanvas;
    platform::Ref<platform::RectTransform> DarkObject;

    void OnFirstFrame() override;
    void Press();
};
