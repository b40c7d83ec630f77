#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}

// The coin and gem bar at the top of the menus. So far only its refresh after every change
// of the balances.
class FormTilleCoinAndGem : public platform::Behaviour<FormTilleCoinAndGem> {
public:
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Text> txtGem;

    // Shows the stored "gold" and "gem" (0 when absent) in decimal.
    void UpdateGold();
};
