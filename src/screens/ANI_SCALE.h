#pragma once

#include "platform/core/Component.h"

// A popup's pop-in: each showing shrinks it from double size to its own in 0.2 s.
class ANI_SCALE : public platform::Behaviour<ANI_SCALE> {
public:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
};
