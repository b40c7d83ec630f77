#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The endless result screen: waves cleared, best wave, coins and time.
class FormResult : public platform::Behaviour<FormResult, FormBase> {
public:
    platform::Ref<platform::Text> ResultWave;
    platform::Ref<platform::Text> ResultHighWave;
    // Slot 2 of the double-coins offer.
    platform::Ref<platform::Text> ResultCoin;
    platform::Ref<platform::Text> ResultTime;

    // Also counts quest 104, the endless results seen.
    void Open() override;
    void ResetText();
    void UpdateText(int seconds, int waves, int coins);
};
