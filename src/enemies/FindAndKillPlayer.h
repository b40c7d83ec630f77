#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class Rigidbody2D;
}

// A homing enemy bullet: its body turns towards the ship while it flies along its heading.
class FindAndKillPlayer : public platform::Behaviour<FindAndKillPlayer> {
public:
    platform::Ref<platform::Rigidbody2D> rb;
    platform::Vector2 point2Target;
    platform::Ref<platform::GameObject> closest;
    float velospeed = 200.0f;
    float velo = 2.5f;
    int gocbay = 90;

    void OnCreate() override;
    void OnFrame() override;
};
