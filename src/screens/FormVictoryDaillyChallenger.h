#pragma once

#include "screens/FormBase.h"

// The daily-challenge victory screen. So far opening it releases the battle's input blocker.
class FormVictoryDaillyChallenger : public platform::Behaviour<FormVictoryDaillyChallenger, FormBase> {
public:
    void Open() override;
};
