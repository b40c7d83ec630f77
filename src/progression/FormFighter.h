#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The fighters screen. So far its background, shown on the way home from a skin test flight.
class FormFighter : public platform::Behaviour<FormFighter, FormBase> {
public:
    platform::Ref<platform::GameObject> BackGroundFighter;

    // Upgrade steps paid by rewarded videos 10 and 11; so far nothing is upgraded.
    void Upgrade_power_By_Video() {}
    void Upgrade_LimitLV_By_Video() {}
};
