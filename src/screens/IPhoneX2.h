#pragma once

#include "platform/core/Component.h"

// Reads the screen size at its first frame and leaves everything as it is.
class IPhoneX2 : public platform::Behaviour<IPhoneX2> {
public:
    int width = 0;
    int height = 0;

    void OnFirstFrame() override;
};
