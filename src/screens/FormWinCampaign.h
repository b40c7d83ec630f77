#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The campaign victory screen. So far the texts the controller empties.
class FormWinCampaign : public platform::Behaviour<FormWinCampaign, FormBase> {
public:
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Text> bonus_victory;
    platform::Ref<platform::Text> txtTotal;

    void UpdateTxtCoin(const std::string& text);
    void Updatetotal_victory(const std::string& text);
};
