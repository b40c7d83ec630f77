#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The fighters screen. So far its background, shown on the way home from a skin test flight.
class FormFighter : public platform::Behaviour<FormFighter, FormBase> {
public:
    platform::Ref<platform::GameObject> BackGroundFighter;

    // The first-run fighter defaults: level limit and power 10 where missing, the first three
    // fighters owned.
    void SetSpace_buy();
    // Shows the fighter on show; so far there is no hangar to show it in.
    void OpenPlayer();
};
