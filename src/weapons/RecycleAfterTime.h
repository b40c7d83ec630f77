#pragma once

#include "platform/core/Component.h"

// Sends its object back to the pool `time` seconds after each activation.
class RecycleAfterTime : public platform::Behaviour<RecycleAfterTime> {
public:
    float time = 0.3f;

    void OnActivate() override;
    void OnDeactivate() override;
    void Recycle();
};
