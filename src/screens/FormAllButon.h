#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The bar of end-of-level buttons; the battle controller shows the ones the end offers.
class FormAllButon : public platform::Behaviour<FormAllButon, FormBase> {
public:
    platform::Ref<platform::GameObject> HomeBtn;
    platform::Ref<platform::GameObject> Replay;
    platform::Ref<platform::GameObject> NextLevelBoss;
    platform::Ref<platform::GameObject> nextLevelCampaign;
    platform::Ref<platform::GameObject> btnUpgrade;

    // Hides all five buttons, then the bar.
    void Close() override;
};
