#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "screens/FormBase.h"

// The five-star rating prompt. Every answer stores "darate" = 1; closing it does not.
class FormRate5Star : public platform::Behaviour<FormRate5Star, FormBase> {
public:
    platform::Ref<platform::GameObject> WhiteStarParent;
    // Children 0..4: the lit stars from left to right.
    platform::Ref<platform::GameObject> YellowStarParent;

    // The player chose `stars` stars.
    void AgreeRate5Star(int stars);
    // Asks for the store review.
    void DaRate();
    // The prompt's close button: the count towards the next prompt starts.
    void Close() override;

    platform::Routine RateAddCoins(float t);
};
