#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The boss victory screen: the fight's time, the coins won and the first-win mark.
class FormWinBoss : public platform::Behaviour<FormWinBoss, FormBase> {
public:
    platform::Ref<platform::Text> timeTotal;
    // The coin line; slot 1 of the double-coins offer.
    platform::Ref<platform::Text> GoldVictoryBoss;
    platform::Ref<platform::GameObject> firstBonus;
    platform::Ref<platform::Text> txtFirstBonus;
    platform::Ref<platform::Transform> TextWordRank;
    platform::Ref<platform::Transform> btnWorldRank;

    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateTimeTotal(const std::string& text);
    void UpdateGoldVictoryBoss(const std::string& text);
};
