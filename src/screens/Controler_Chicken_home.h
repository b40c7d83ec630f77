#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

// A chicken drifting back and forth along a gentle curve above the home menu.
class Controler_Chicken_home : public platform::Behaviour<Controler_Chicken_home> {
public:
    static constexpr float kStartSeconds = 1.0f;
    static constexpr float kPathSeconds = 10.0f;

    float y = 0.0f;  // base height of the flight path

    void OnActivate() override;
    void OnDeactivate() override;

private:
    platform::Routine khoidong();
    platform::Tween flight_;
};
