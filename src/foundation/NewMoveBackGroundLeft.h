#pragma once

#include "platform/core/Component.h"

// Scrolls left in world units and wraps from x = -8 to the right.
class NewMoveBackGroundLeft : public platform::Behaviour<NewMoveBackGroundLeft> {
public:
    float speedy = 0.0f;

    void OnFrame() override;
};
