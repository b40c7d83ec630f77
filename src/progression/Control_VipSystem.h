#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
class Done_GameController;
class UIcontroler;
class PopupPaper;

// VIP levels, their benefits and the VIP panel. A level counts once claimed, in order; every
// benefit is read from a table by the highest claimed level ("currentVip").
class Control_VipSystem : public platform::Behaviour<Control_VipSystem> {
public:
    static inline Control_VipSystem* Current = nullptr;
    static constexpr int kTopLevel = 10;

    platform::Ref<Done_GameController> controller;
    platform::Ref<UIcontroler> UI;
    platform::Ref<PopupPaper> language;
    platform::Ref<platform::Button> Previous;
    platform::Ref<platform::Button> Next_;
    platform::Ref<platform::Button> ClaimVip;
    platform::Ref<platform::Button> Claimed;
    platform::Ref<platform::Button> notClaim;
    platform::Ref<platform::Button> Ok;
    platform::Ref<platform::GameObject> All_main_symbol;
    std::vector<platform::Ref<platform::GameObject>> each_main_symbol;
    int countVip = 0;
    platform::Ref<platform::GameObject> SymbolSmaill;
    // The level shown on the panel, 1..10.
    int currentVip = 1;
    platform::Ref<platform::Image> imageProgress;
    platform::Ref<platform::Text> textProgress;
    platform::Ref<platform::Text> YourVip;
    platform::Ref<platform::Text> YouNeedVp;
    platform::Ref<platform::Text> PreviousVip;
    platform::Ref<platform::Text> NextVip;
    platform::Ref<platform::Text> Info;
    // One text per bundle entry; child 0 of each holds the entry's icon image.
    std::vector<platform::Ref<platform::Text>> Image_Text_Reward;

    // Benefit tables by claimed level 0..10.
    std::vector<float> extracoins = {1.0f, 1.1f, 1.1f, 1.1f, 1.2f, 1.2f, 1.2f, 1.2f, 1.3f, 1.4f, 1.4f};
    std::vector<float> extragem = {1.0f, 1.05f, 1.05f, 1.05f, 1.1f, 1.1f, 1.1f, 1.1f, 1.2f, 1.3f, 1.3f};
    std::vector<float> extraBuyLuckyWheel = {1.0f, 1.0f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
    std::vector<int> IncreaseSuperPowerTime = {0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3};
    std::vector<int> receiveTimespin = {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
    std::vector<float> AtkPower = {1.0f, 1.0f, 1.0f, 1.0f, 1.05f, 1.05f, 1.1f, 1.1f, 1.15f, 1.18f, 1.2f};
    std::vector<int> GetMoreRespawn = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    std::vector<int> InCreaseShieldTime = {0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4};
    std::vector<int> StarFighterLv2 = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    // VIP points needed for each level.
    std::vector<int> TargetVipPoint = {0, 1, 5, 10, 20, 50, 100, 150, 200, 300, 500};

    float benefitFloat = 0.0f;
    int benefitInt = 0;
    float VipPoint = 0.0f;

    platform::Ref<platform::GameObject> PanelIntroduceVip;
    platform::Ref<platform::GameObject> NoteVip;
    platform::Ref<platform::GameObject> FreeVipLuckyWheel;
    platform::Ref<platform::Text> Text_FreeVipLuckyWheel;
    platform::Ref<platform::GameObject> TuorialEarnVip;
    platform::Ref<platform::Text> infoBackVip;

    // The claim bundle of the shown level.
    std::vector<std::string> NameReward;
    std::vector<int> CountReward;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Codes 1 coins, 2 gems, 3 wheel price, 6 damage; other codes give the previous answer.
    float BenefitFloat(int NoBeneFit);
    // Codes 4 power-mode seconds, 5 claim spins, 7 revives, 8 shield seconds, 9 start bullet
    // levels; other codes give the previous answer.
    int BenefitInt(int NoBeneFit);

    void SetVipOnEnable();
    void Prev_vip();
    void Next_vip();
    void EarnRewardVip();
    void TurnOfNote();
    void IntroduceVipPanel(bool isIntroduce);
    void UpdateInfoTextVip();
    void ChosenVip();
    void UpdateRewardVip();
    void UpdateProgress();
    void UpdateYourVip();
    void UpdateImageRewards();
    void SetImage();
    void IntroduceVipNoteStart();
    void UpdateLuckyFreeOnVip();

private:
    // The stored claimed level as a table index; a damaged value is logged once.
    int ClaimedIndex();
    bool warnedLevel_ = false;
};
