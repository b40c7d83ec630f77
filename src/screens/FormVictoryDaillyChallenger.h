#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The daily-challenge victory screen. So far the line that names the boss beaten,
// and opening it releases the battle's input blocker.
class FormVictoryDaillyChallenger : public platform::Behaviour<FormVictoryDaillyChallenger, FormBase> {
public:
    platform::Ref<platform::Text> yourReward;

    void SetNameBoss(const std::string& nameBoss);
    void Open() override;
};
