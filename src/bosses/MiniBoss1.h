#pragma once

#include "platform/core/Component.h"

// The four-part mini-boss, so far only the stage changes its parts' deaths call.
class MiniBoss1 : public platform::Behaviour<MiniBoss1> {
public:
    // The stage reached: 1 the whole ring, 2 halves, 3 a half split, 4 a single part gone.
    int Status = 1;
    // The part named by the last split or removal; -1 before any.
    int lastPart = -1;

    void Status2();
    void Status3(int part);
    void Status4(int part);
};
