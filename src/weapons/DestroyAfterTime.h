#pragma once

#include "platform/core/Component.h"

// The lifetime of a pooled object: it goes back to the pool when its time runs out.
class DestroyAfterTime : public platform::Behaviour<DestroyAfterTime> {
public:
    float OldTimeToLive = 2.0f;  // seconds left
    bool isdestroy = false;      // keeps the lifetime over a deactivation

    void OnFrame() override;
    void OnDeactivate() override;

    void SetTime(float t) { OldTimeToLive = t; }
    void Destroy();
};
