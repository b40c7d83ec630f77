#pragma once

#include "platform/core/Component.h"

// The ship steering. So far its movement box and its control switch.
class PlayerControll : public platform::Behaviour<PlayerControll> {
public:
    // Set at the player's first touch on the very first play; the first wave waits for it.
    static inline bool isRun = false;

    float xMin = -2.6f;
    float xMax = 2.6f;
    float yMin = -4.6f;
    float yMax = 4.6f;
    bool iscontrol = true;
};
