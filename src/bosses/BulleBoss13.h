#pragma once

#include "platform/core/Component.h"

// A boss's homing bullet that is shot down without dying; so far its lifetime clock.
class BulleBoss13 : public platform::Behaviour<BulleBoss13> {
public:
    // Lifetime in seconds, set by its boss.
    float Wait1 = 0.0f;
    // Seconds alive.
    float TimeToDisable = 0.0f;
};
