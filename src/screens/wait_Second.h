#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
}

// Shows the logo a moment after the loading screen comes up.
class wait_Second : public platform::Behaviour<wait_Second> {
public:
    static constexpr float kDelaySeconds = 0.2f;

    platform::Ref<platform::GameObject> Logo;

    void OnFirstFrame() override { StartRoutine(Wait()); }

private:
    platform::Routine Wait();
};
