#pragma once

#include "platform/core/Component.h"

namespace platform {
class Collider2D;
}

// A falling thing that speeds up with the cube of the game time and leaves at the screen edge.
class Enemy3 : public platform::Behaviour<Enemy3> {
public:
    float speed = -0.001f;

    void OnFixedStep() override;
    void OnTriggerEnter(platform::Collider2D& other) override;
};
