#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Control_VipSystem;
class Done_GameController;
class Dorv_Interface;
class FormBoss;
class FormChosenFighterDailyChallenger;
class FormChosenLevel;
class FormDailyGift;
class FormDailyTask;
class FormFighter;
class FormLockBuyFighter;
class FormLuckyBox;
class FormMiniShop;
class FormSetup;
class FormShopCoin;
class FormTranformer;
class PopupPaper;
class SuperAds;
class TutorialUpgradeFighter1;

// The menu wiring: holds the menu screens the battle controller does not, prepares them at
// start-up and carries the home screen's like buttons.
class UIcontroler : public platform::Behaviour<UIcontroler> {
public:
    platform::Ref<FormBoss> formBoss;
    platform::Ref<Done_GameController> controller;
    platform::Ref<FormChosenLevel> formChosenLevel;
    platform::Ref<Dorv_Interface> dorvInterface;
    platform::Ref<FormSetup> formSetup;
    platform::Ref<PopupPaper> language;
    platform::Ref<Control_VipSystem> SystemVip;
    platform::Ref<FormFighter> formFighter;
    platform::Ref<TutorialUpgradeFighter1> tutorialUpgradeFighter1;
    platform::Ref<FormDailyGift> formDailyGift;
    platform::Ref<FormDailyTask> formDailyTask;
    platform::Ref<SuperAds> super;
    platform::Ref<FormLuckyBox> formLuckyBox;
    platform::Ref<FormTranformer> formTranformer;
    platform::Ref<FormLockBuyFighter> formLockBuyFighter;
    platform::Ref<FormShopCoin> FormShopCoin_;
    platform::Ref<FormMiniShop> formMiniShop;
    platform::Ref<FormChosenFighterDailyChallenger> formChosenFighterDailyChallenger;
    platform::Ref<platform::GameObject> ImageOflikepage;
    platform::Ref<platform::GameObject> ImageOflike;

    // Seeds the fighters' first-run stats and prepares the menus.
    void OnCreate() override;
    void OnFirstFrame() override;

    // The like button: 40 gold, once.
    void Dalike();
    // The community-page button.
    void LikeDienDan();

    // Developer resets for buttons a developer scene may bind: every fighter back to its
    // first-run stats with only the first three owned, and the main quests back to zero.
    void HackResetLevel_Player();
    void Hack_ResetMainQuest();
};
