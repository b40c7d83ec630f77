#pragma once

#include "platform/core/Component.h"

// The spin of a chosen level's button: two turns of its spin effect, then the pre-level shop.
class controler_spin_levelmap : public platform::Behaviour<controler_spin_levelmap> {
public:
    static constexpr float kSpinSeconds = 1.8f;

    void Open();
};
