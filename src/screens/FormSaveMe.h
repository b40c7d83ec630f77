#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The revive offer after the last life: a video, gold for the first revive of a level, gems
// for later ones, or refusal.
class FormSaveMe : public platform::Behaviour<FormSaveMe, FormBase> {
public:
    std::string gemImage = "gem";
    std::string goldImage = "gold coin";
    platform::Ref<platform::Text> GoldHoiSinh;
    platform::Ref<platform::Text> countDownTime;
    platform::Ref<platform::GameObject> QuangCaoHoiSinh;
    platform::Ref<platform::Image> anhgemHoiSinh;
    float coefficientMonneyHard = 1.1f;
    float coefficientMonneyHell = 1.2f;

    // Pops in from nothing over half a second.
    void Open() override;
    void Close() override;
    // The currency of the offer: gold (true) or gems.
    void SetGoldHoiSinh(bool isCoin);
    void UpdateCountDownTime(const std::string& text);
    void OnClickWatchAds();
    void RewardCallBack();
    // The pay button.
    void Add_turn_by_2k_gold();

    // The gold price of the first revive of the level and the gem price of a later one.
    float GoldPrice() const;
    int GemPrice() const;
};
