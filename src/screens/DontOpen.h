#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ChosenLvByRayCast;

// On a popup over the map: no level taps while it shows and for 0.1 s after it closes.
class DontOpen : public platform::Behaviour<DontOpen> {
public:
    platform::Ref<ChosenLvByRayCast> chosen;

    void OnActivate() override;
    void OnDeactivate() override;
};
