#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FormBoss;
class FormChosenFighterDailyChallenger;
class FormChosenLevel;
class FormDailyGift;
class FormFighter;
class FormLuckyBox;
class FormMiniShop;
class FormShopCoin;
class FormTranformer;

// Holder of the screens the battle controller reaches through it.
class UIcontroler : public platform::Behaviour<UIcontroler> {
public:
    platform::Ref<FormMiniShop> formMiniShop;
    platform::Ref<FormChosenLevel> formChosenLevel;
    platform::Ref<FormBoss> formBoss;
    platform::Ref<FormChosenFighterDailyChallenger> formChosenFighterDailyChallenger;
    platform::Ref<FormShopCoin> FormShopCoin_;
    platform::Ref<FormFighter> formFighter;
    platform::Ref<FormDailyGift> formDailyGift;
    platform::Ref<FormLuckyBox> formLuckyBox;
    platform::Ref<FormTranformer> formTranformer;

    // Seeds the fighters' first-run stats.
    void OnCreate() override;
};
