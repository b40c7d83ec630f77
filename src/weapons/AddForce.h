#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/GameObject.h"

// A drumstick coin: one of three pictures, worth one to three coins.
class AddForce : public platform::Behaviour<AddForce> {
public:
    std::array<platform::Ref<platform::GameObject>, 3> pictures;
    int sotien = 1;
    float ratio = 0.66f;

    // Kind 0, 1 or 2; anything else is logged and read as 0.
    void SetAnh(int thutu);
};
