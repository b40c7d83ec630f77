#pragma once

#include "platform/core/Component.h"

// Every showing of its object grows it from nothing to full size in a second.
class Scale_Animation : public platform::Behaviour<Scale_Animation> {
public:
    static constexpr float kGrowSeconds = 1.0f;

    void OnActivate() override;
    void OnDeactivate() override;
};
