#pragma once

#include "platform/core/Component.h"

// Study: sweeps from `minimum` to `maximum` along x, one pass every 2 s.
class Marth_Left : public platform::Behaviour<Marth_Left> {
public:
    float minimum = -1.0f, maximum = 1.0f, t = 0.0f;

    void OnFrame() override;
};
