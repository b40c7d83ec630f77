#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class GameObject;
}

// A panel the finger drags up and down between two stops; the shop over it turns dragging off.
class MoveBtn : public platform::Behaviour<MoveBtn> {
public:
    static constexpr float kLowest = -100.0f;
    static constexpr float kHighest = 0.0f;

    platform::Vector2 m2;  // the panel's position at the press
    platform::Vector2 m3;  // the touch point at the press
    platform::Vector2 m4;  // the grab offset
    platform::Vector2 m1;  // where the panel goes
    platform::Vector2 mousePosition;  // the touch point now, in the world
    platform::Ref<platform::GameObject> minishop;

    void OnFrame() override;
    void dieukhien();
};
