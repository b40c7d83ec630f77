#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

class FormGiftBoxOnVictory;

// The campaign victory screen: the time bonus counted up, the run total and score, the coins
// won, and a gift box that pays a reward after a rewarded video.
class FormWinCampaign : public platform::Behaviour<FormWinCampaign, FormBase> {
public:
    platform::Ref<platform::Text> scoreWin;
    platform::Ref<platform::Text> high_score;
    platform::Ref<platform::Text> timeTotal;
    platform::Ref<platform::Text> bonus_victory;
    platform::Ref<platform::Text> total_victory;
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::GameObject> chickenThighs;
    platform::Ref<platform::Transform> TextWordRank;
    platform::Ref<platform::Transform> btnWorldRank;
    platform::Ref<platform::GameObject> objGiftBox;
    // The pacing check of the box, run each time the screen opens; none leaves the box shown.
    platform::Ref<FormGiftBoxOnVictory> giftBox;
    std::vector<std::string> kk;
    std::vector<int> ss;
    int RandomTypeOfRewardVictory = 0;

    // The gift box's reward id of the rewarded video.
    static constexpr int kGiftBoxVideo = 20;

    void Open() override;
    void Close() override;

    void UpdateTxtCoin(const std::string& text);
    void Updatetotal_victory(const std::string& text);
    void UpdateScore(const std::string& text);
    void UpdateTimeTotal(int time);
    // The stored high score is not shown on this screen.
    void UpateHighScore(const std::string& text);
    // Counts the time bonus (`bonus_victory`) up from `begin` to `end` in steps of `step`.
    void Add(int begin, int end, int step);

    // The gift box's button: the reward follows a completed video.
    void _OnClickGetReward();
    // Pays the gift box, only while it is offered (showing since the screen opened) and unclaimed.
    void OnRewardAdcallback();
    // What the box pays for roll `r` (0..99) after a new or a replayed level.
    static std::pair<std::string, int> GiftBoxReward(bool isNewLevel, int r, int tiencong, float goldFactor);

    // The count-up both result screens run: every multiple of `step` from `current` + `step`
    // to the first at or above `end`, one a frame.
    static platform::Routine IEIncScore(int current, int end, platform::Ref<platform::Text> text, int step);

private:
    bool boxOffered_ = false;
};
