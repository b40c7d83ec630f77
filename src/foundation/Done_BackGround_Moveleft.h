#pragma once

#include "platform/core/Component.h"

// Scrolls left in local units after the frame's other steps, wrapping from x = -1000.
class Done_BackGround_Moveleft : public platform::Behaviour<Done_BackGround_Moveleft> {
public:
    float speedy = 0.0f;

    void OnLateFrame() override;
};
