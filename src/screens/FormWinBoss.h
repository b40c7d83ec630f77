#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The boss victory screen. So far its texts and the first-win badge.
class FormWinBoss : public platform::Behaviour<FormWinBoss, FormBase> {
public:
    platform::Ref<platform::Text> txtTimeTotal;
    platform::Ref<platform::GameObject> firstBonus;
    platform::Ref<platform::Text> txtFirstBonus;
    platform::Ref<platform::Text> GoldVictoryBoss;

    void UpdateTimeTotal(const std::string& text);
    void UpdateGoldVictoryBoss(const std::string& text);
};
