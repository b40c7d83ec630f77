#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"

// The numbers a curving boss bullet is given; it moves by other components.
class bulet_hipebol : public platform::Behaviour<bulet_hipebol> {
public:
    float speedy = 0.0f;
    float vantocgoc = 0.0f;  // angular speed
    platform::Quaternion a;
};
