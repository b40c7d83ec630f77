#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The campaign victory screen. So far its texts and the score count-up.
class FormWinCampaign : public platform::Behaviour<FormWinCampaign, FormBase> {
public:
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Text> bonus_victory;
    platform::Ref<platform::Text> txtTotal;

    void UpdateTxtCoin(const std::string& text);
    void Updatetotal_victory(const std::string& text);
    // Counts the score text (`bonus_victory`) up from `score_begin` to `score_end` in steps of `step`.
    void Add(int score_begin, int score_end, int step);
    void UpateHighScore(const std::string& text);
    // The victory gift box's rewarded video; so far nothing happens.
    void OnRewardAdcallback();

private:
    platform::Routine CountUp(int score_begin, int score_end, int step);
};
