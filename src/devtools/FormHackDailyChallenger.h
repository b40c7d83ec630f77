#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "screens/FormBase.h"

// The developer daily-challenge panel: the boss and the difficulty to play instead of the day's.
class FormHackDailyChallenger : public platform::Behaviour<FormHackDailyChallenger, FormBase> {
public:
    platform::Ref<platform::InputField> ID_Boss;
    platform::Ref<platform::InputField> difficult;
    platform::Ref<platform::Toggle> HackChosenBoss;
    platform::Ref<platform::Toggle> HackPlayChallenger;

    void OnCreate() override;
    void Open() override;
    // Turns each toggle on whose key holds 1; never turns one off.
    void UpdateStatus();
    void ValueChangeHackChosenBoss();
    void ValueChangeHackPlayChallenger();

    // The typed boss number, kept within 0 .. bosses - 1; 0 when the field holds no number.
    int TypedBoss(int bosses) const;
    // The typed boss difficulty, kept within 0 .. difficulties - 1; 0 when it holds no number.
    int TypedDifficulty(int difficulties) const;
};
