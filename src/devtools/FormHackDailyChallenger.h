#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "screens/FormBase.h"

// The developer daily-challenge panel: the boss and the difficulty to play instead of the day's.
class FormHackDailyChallenger : public platform::Behaviour<FormHackDailyChallenger, FormBase> {
public:
    platform::Ref<platform::InputField> ID_Boss;
    platform::Ref<platform::InputField> difficult;

    // The typed boss number, kept within 0 .. bosses - 1; 0 when the field holds no number.
    int TypedBoss(int bosses) const;
    // The typed boss difficulty, kept within 0 .. difficulties - 1; 0 when it holds no number.
    int TypedDifficulty(int difficulties) const;
};
