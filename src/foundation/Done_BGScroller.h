#pragma once

#include "platform/core/Component.h"

// Scrolls down in local units and wraps from y = -1500.
class Done_BGScroller : public platform::Behaviour<Done_BGScroller> {
public:
    float speedy = 0.0f;

    void OnFrame() override;
};
