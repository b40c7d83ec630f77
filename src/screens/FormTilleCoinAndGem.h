#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The coin and gem bar; refreshed after every change of the balances.
class FormTilleCoinAndGem : public platform::Behaviour<FormTilleCoinAndGem, FormBase> {
public:
    platform::Ref<platform::Text> coin;
    platform::Ref<platform::Text> gem;

    // Shows the stored "gold" and "gem" (0 when absent) in plain digits; does not open the bar.
    void UpdateGold();

    void OnActivate() override;
    void OnDeactivate() override;
};
