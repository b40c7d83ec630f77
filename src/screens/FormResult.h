#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The endless result screen: the run's time, waves, best wave and coins.
class FormResult : public platform::Behaviour<FormResult, FormBase> {
public:
    platform::Ref<platform::Text> txtTime;
    platform::Ref<platform::Text> txtWave;
    platform::Ref<platform::Text> txtHighWave;
    platform::Ref<platform::Text> ResultCoin;
    // Every text that ResetText empties.
    std::vector<platform::Ref<platform::Text>> texts;

    // Also counts quest 104.
    void Open() override;
    void UpdateText(int time_level, int total, int tiencong);
    void ResetText();
};
