#pragma once

#include "platform/core/Component.h"

// Picks how a canvas scales by the screen's shape. So far the measured ratio the tutorial
// hands read.
class FixResolutionCanvas : public platform::Behaviour<FixResolutionCanvas> {
public:
    float _screenRatio = 0.0f;  // camera width / height
};
