#pragma once

#include <string>
#include <vector>

#include "screens/FormBase.h"

// The gift box offered after some campaign victories: it opens for a rewarded video and pays
// one item, one gem or a share of the level's gold. Its object is the box.
class FormGiftBoxOnVictory : public platform::Behaviour<FormGiftBoxOnVictory, FormBase> {
public:
    static constexpr int kVideoId = 20;

    // The reward handed to the reward popup.
    std::vector<std::string> kk{""};
    std::vector<int> ss{0};

    // Decides, past the first level, whether the box shows after this victory.
    void GiveBoxReward();
    // The box's button: asks for the video.
    void ShowVideoAds();
    // Pays the box after its video; only while a box is offered, showing and not yet claimed.
    void OnRewardAdcallback();

    bool offered() const { return offered_; }

private:
    bool offered_ = false;
};
