#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Puts a cloud back where it started whenever it is hidden.
class SetCloud : public platform::Behaviour<SetCloud> {
public:
    platform::Vector3 IDLE;

    void OnCreate() override;
    void OnDeactivate() override;
};
