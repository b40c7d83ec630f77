#pragma once

#include "enemies/Type_Of_Wave.h"
#include "platform/core/Component.h"

// The base of every formation kind. So far the values the level builders hand it.
class LV1_W1_ALL : public platform::Component, public Type_Of_Wave {
public:
    float timerun = 0.0f;
    int Electric = 0;
    int newOption = 0;

    void SetTime(float timeRun, int typeElectric, int typeOption) override;
};
