#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Rigidbody2D;
}

// Spins its object's physics body at a steady rate from each activation.
class rotation : public platform::Behaviour<rotation> {
public:
    float vantocgoc = 30.0f;  // degrees per second
    platform::Ref<platform::Rigidbody2D> myrid;

    void OnActivate() override;
};
