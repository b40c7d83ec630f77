#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The generic video button: a tap asks the facade for the rewarded video of `idAds`.
class OnClickFreeAds : public platform::Behaviour<OnClickFreeAds> {
  public:
    platform::Ref<platform::Button> AdsButton;
    int idAds = 0;

    void OnCreate() override;
    void Click();
};
