#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Holds the revive countdown while its object is shown over the revive screen.
class StopCountTime : public platform::Behaviour<StopCountTime> {
public:
    platform::Ref<platform::GameObject> SaveMe;

    void OnActivate() override;
    void OnDeactivate() override;
};
