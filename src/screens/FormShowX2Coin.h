#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The double-the-coins offer. So far ending it.
class FormShowX2Coin : public platform::Behaviour<FormShowX2Coin, FormBase> {
public:
    platform::Ref<platform::GameObject> addCointUpTo;
    platform::Ref<platform::GameObject> x2Mark;

    // Hides the offer's buttons and its x2 mark.
    void EndShowX2Coin();
};
