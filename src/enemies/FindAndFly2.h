#pragma once

#include "platform/core/Component.h"

// The dive mover of an enemy. So far its set-up and its hit flag.
class FindAndFly2 : public platform::Behaviour<FindAndFly2> {
public:
    int typeMove = 0;
    float times = 0.0f;
    float waitForFly = 0.0f;
    float timebegin = 0.0f;
    bool t = false;  // hit since the dive began

    void SetUp(int typeMove, float times, float waitForFly, float timebegin);
};
