#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The revive screen. So far its price kind, its countdown text and the reward coefficients.
class FormSaveMe : public platform::Behaviour<FormSaveMe, FormBase> {
public:
    enum class Price { none, coins, gems };

    platform::Ref<platform::GameObject> QuangCaoHoiSinh;
    platform::Ref<platform::Text> txtCountDown;
    float coefficientMonneyHard = 1.1f;
    float coefficientMonneyHell = 1.2f;
    Price price = Price::none;

    // Grows the screen to full size in half a second.
    void Open() override;
    void Close() override;
    // The revive price in coins (true) or gems (false).
    void SetGoldHoiSinh(bool isCoin);
    void UpdateCountDownTime(const std::string& text);
    // The revive after a rewarded video; so far nothing happens.
    void RewardCallBack();
};
