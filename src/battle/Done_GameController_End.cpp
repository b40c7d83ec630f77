// The end of a level: home, replay, next level, the boss paths and the level's teardown.
#include "battle/Done_GameController.h"

#include "battle/Done_DestroyByContact1.h"
#include "foundation/ObjectPool.h"
#include "foundation/SoundAndMusicController.h"
#include "leveldata/ImportXMLParent.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "progression/ControlSkin.h"
#include "progression/FormDailyGift.h"
#include "progression/FormFighter.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormAllButon.h"
#include "screens/FormBoss.h"
#include "screens/FormCampaign.h"
#include "screens/FormDefeat.h"
#include "screens/FormDefeatBoss.h"
#include "screens/FormDefeatDailyChallenger.h"
#include "screens/FormEndless.h"
#include "screens/FormInGame.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormPause.h"
#include "screens/FormResult.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class Form>
void CloseForm(const Ref<Form>& form) {
    if (form) form->Close();
}

// Always the first remaining child, since each one leaves as it is recycled.
void RecycleChildren(Transform& parent) {
    while (parent.childCount() > 0) ObjectPool::Recycle(&parent.GetChild(0)->gameObject());
}

// Without the tunables' holder the pacing is left to the end of the level.
bool AdsOnButtons(const Done_GameController& c) {
    return c.watchToEarnCoin && c.watchToEarnCoin->ShowAdsBefore == 0;
}

bool TestFlight() { return ControlSkin::controlSkin && ControlSkin::controlSkin->isTestSkin; }

// Switches the object off directly instead of going through the form's Close().
void CloseCoinBar(const Ref<FormTilleCoinAndGem>& bar) {
    if (bar) bar->gameObject().SetActive(false);
}

}  // namespace

void Done_GameController::HomeBtn() {
    // Worked out once at the top, because the test-flight flag it reads is cleared further down
    // while the last step still needs the answer.
    const bool ranAds = AdsOnButtons(*this) && !TestFlight() && !isTutorial;
    if (ranAds) ShowAds();

    // Tweens are stopped before the level is recycled, so none goes on moving an object that has
    // returned to the pool.
    Tweens::KillAll();
    Log::Info("HomeBtn--------------");
    if (SoundAndMusicController* sounds = SoundAndMusicController::Instance()) sounds->Sound_muscic_nomal();
    Game_state = false;
    if (doneDestroyByContactPlayer) doneDestroyByContactPlayer->CancelCall("bat");
    CloseForm(formAllButon);
    CloseForm(formDefeatDailyChallenger);
    CloseForm(formVictoryChallenger);
    // Also cancels a defeat sequence that is still waiting. Left running, Wait_for_defeat() would
    // open the end buttons again over the menu.
    StopAllRoutines();
    Disable_levelmap();
    Destroy_item_bullet();
    BonusCoin = 0;
    campaignScore = 0;

    if (formMenuHome) {
        // The menu's parent is switched on first, since a child under an inactive parent stays
        // invisible even when opened.
        if (Transform* parent = formMenuHome->transform().parent()) parent->gameObject().SetActive(true);
    }
    FormFighter* fighters = UIcontrol ? UIcontrol->formFighter.get() : nullptr;
    // A test flight goes back to the fighter screen, any other battle to the menu. This has to be
    // read before isTestSkin is cleared just below.
    if (TestFlight()) {
        if (fighters) SetShown(fighters->BackGroundFighter, true);
    } else if (formMenuHome) {
        formMenuHome->Open();
    }
    if (ControlSkin::controlSkin) ControlSkin::controlSkin->isTestSkin = false;

    Default_State();
    time_level = 0;
    is_check_time = false;
    CloseForm(formResult);
    CloseForm(formWinBoss);
    CloseForm(formDefeatBoss);
    CloseForm(formWinCampaign);
    CloseForm(formDefeat);
    CloseForm(formParameterCampaign);
    CloseForm(formInGame);

    if (ControlSkin* skins = ControlSkin::controlSkin) {
        // Temporary skins last for one battle only, so all their slots are emptied on the way
        // home.
        skins->sohieuskinTamthoi.fill(0);
        SetShown(skins->ShopBTN, true);
    }
    typePlay = TypePlay::campaign;

    // A one-time request: the flag drops before the panel is shown, so the next return home
    // doesn't bring it up again.
    if (ControlSkin::OpenPanelSaleFighter) {
        ControlSkin::OpenPanelSaleFighter = false;
        if (watchToEarnCoin) SetShown(watchToEarnCoin->SaleFighterPanel, true);
    }

    const bool tutorialButtonShown = BTN_UpgradeTutorial && BTN_UpgradeTutorial->activeSelf();
    // The daily gift waits until the stored level value is above 0, and is held back once
    // "begindaily" exists or while the tutorial's upgrade button is up.
    if (Store::GetInt("level_name") > 0 && !Store::HasKey("begindaily") && !tutorialButtonShown) {
        if (UIcontrol && UIcontrol->formDailyGift) UIcontrol->formDailyGift->Set_gold_daily();
    }

    // Exactly one of ShowAds() and ShowAdsOnBack() is called per return home.
    if (!ranAds) ShowAdsOnBack();
}

void Done_GameController::Before_Replay_this_level() { CheckIsBoss(); }

// Handles replay for every mode, not just bosses. A boss fight is chosen again through a delayed
// routine; the others reset the state and go back through luachontenman().
void Done_GameController::CheckIsBoss() {
    if (AdsOnButtons(*this) && !isTutorial) ShowAds();

    if (typePlay == TypePlay::boss) {
        Game_state = false;
        CloseCoinBar(formCoinGem);
        Tweens::KillAll();
        Log::Info("CheckIsBoss--------------");
        // Has to come before replay_with_boss() is started below, or it would cancel the replay
        // along with the old routines.
        StopAllRoutines();
        if (groupenemy[0]) RecycleChildren(groupenemy[0]->transform());
        Default_State();
        CloseForm(formDefeatBoss);
        time_level = 0;
        is_check_time = false;
        StartRoutine(replay_with_boss());
        Game_state = true;
        return;
    }

    // Mode and index are copied before the reset calls, so the replay returns to the run that just
    // ended whatever those calls change.
    const bool endless = typePlay == TypePlay::endless;
    const int m = mandangchon;
    Game_state = false;
    CloseForm(formAllButon);
    Tweens::KillAll();
    Log::Info("Check--------------");
    BonusCoin = 0;
    campaignScore = 0;
    if (formPause) formPause->Resume();
    Play_again();
    // The difficulty is carried across Default_State() and handed back through the shop; without a
    // shop it isn't restored here.
    const int kept = difficulty;
    Default_State();
    FormMiniShop* shop = UIcontrol ? UIcontrol->formMiniShop.get() : nullptr;
    if (shop) shop->DifficultySetting(kept);
    Disable_levelmap();
    is_check_time = false;
    SetShown(Campaign, true);
    CloseForm(formInGame);
    time_level = 0;
    if (endless) {
        // Endless needs its table assembled again before code 201 is chosen, and PressEndlessBtn()
        // does that.
        PressEndlessBtn();
        luachontenman(201);
    } else {
        // Turns the index back into a code: index 4 replays level 5.
        luachontenman(m + 1);
    }
    RefreshCoinBar();
}

// Waits a second after the teardown, then presses the boss screen's own difficulty button for
// level_start, so a replay takes the same route as a choice by hand. Without that screen, or with
// another value, it logs an error and chooses nothing.
Routine Done_GameController::replay_with_boss() {
    co_await Seconds(1.0);
    Tweens::KillAll();
    Log::Info("ReplayBoss--------------");
    is_check_time = true;
    FormBoss* bosses = UIcontrol ? UIcontrol->formBoss.get() : nullptr;
    if (!bosses) {
        Log::Error("Boss replay: there is no boss screen to choose the fight again");
        co_return;
    }
    switch (bosses->level_start) {
        case 1: bosses->Press_Easy(); break;
        case 2: bosses->PressMedium(); break;
        case 3: bosses->PressHard(); break;
        default:
            Log::Error("Boss replay: the boss screen's difficulty ", bosses->level_start,
                       " is none of 1, 2, 3; no fight is chosen");
    }
}

// Only clears the clock and closes the end screens. Starting the battle is left to the caller, as
// CheckIsBoss() and Next_Level() do.
void Done_GameController::Play_again() {
    time_level = 0;
    is_check_time = false;
    CloseForm(formWinCampaign);
    CloseForm(formDefeat);
    CloseForm(formAllButon);
    CloseForm(formResult);
}

void Done_GameController::Next_Level() {
    const int m = mandangchon;
    if (formPause) formPause->Resume();
    BonusCoin = 0;
    campaignScore = 0;
    time_level = 0;
    SetShown(Dark_ground_ingame, false);
    CloseForm(formInGame);
    if (AdsOnButtons(*this) && !isTutorial) ShowAds();
    Game_state = false;
    Play_again();
    SetShown(Campaign, true);
    Disable_levelmap();
    Default_State();
    is_check_time = false;
    CloseForm(formDefeat);
    // These labels name the level just finished. They remain when the method stops at the map
    // below; otherwise luachontenman() replaces them.
    if (UIcontrol && UIcontrol->formMiniShop) UIcontrol->formMiniShop->UpdateLevel(ShopLevelText(m + 1));
    if (formParameterCampaign) formParameterCampaign->UpdatetxtLevel_title(LevelTitle(m + 1));
    CloseForm(formAllButon);

    // After levels 4 and 6 the map stays to introduce the boss and endless modes; after the
    // last level there is no next one, so the map stays open for another choice.
    if (m == 3 || m == 5 || m + 1 >= kCampaignLevels) return;
    // One step for the 1-based code and one for the next level: after level 5 the index is 4, and
    // code 6 is chosen.
    luachontenman(m + 2);
    if (formCampaign) SetShown(formCampaign->darkChoiceLevel, true);
}

// Leads back to the boss list and picks no fight itself, unlike Next_Level(), which normally
// chooses the following level straight away.
void Done_GameController::NextLevel_BOSS() {
    if (formPause) formPause->Resume();
    BonusCoin = 0;
    campaignScore = 0;
    time_level = 0;
    SetShown(Dark_ground_ingame, false);
    CloseForm(formInGame);
    CloseForm(formWinBoss);
    CloseForm(formAllButon);
    Default_State();
    Disable_levelmap();
    if (UIcontrol && UIcontrol->formBoss) UIcontrol->formBoss->Open();
}

// Opens the endless screen and assembles a fresh run on each press. It leaves typePlay alone; the
// mode changes only when code 201 reaches luachontenman().
void Done_GameController::PressEndlessBtn() {
    if (formEndless) formEndless->Open();
    SetShown(Campaign, false);
    PlaySound(click);
    if (thongtinwave2)
        thongtinwave2->XepRanDom();
    else
        Log::Error("Endless button: there is no endless table to assemble a run from");
    if (formEndless) formEndless->UpdateHighWave();
    SetShown(MainCamera, true);
}

// The argument is ignored: the boss named in the title comes from the boss screen's showing_boss.
void Done_GameController::Khieuchienboss(int) {
    typePlay = TypePlay::boss;
    SetShown(Campaign, false);
    FormBoss* bosses = UIcontrol ? UIcontrol->formBoss.get() : nullptr;
    if (bosses) bosses->gameObject().SetActive(false);
    CloseCoinBar(formCoinGem);
    if (formInGame) formInGame->Open();
    is_check_time = true;
    time_level = 0;
    dan = 13;
    StartCountTime();
    if (FormParameterCampaign* display = formParameterCampaign) {
        display->Open();
        // Campaign and boss share one display, so one grid must be hidden as the other is shown.
        SetShown(display->gridCampaign, false);
        SetShown(display->gridBoss, true);
        display->UpdatetxtLevel_titleBoss(BossTitle(bosses ? bosses->showing_boss : 0));
        display->UpdateCombatPower(CombatPowerText());
    }
    hoisinh();
}

void Done_GameController::Disable_levelmap() {
    // Stays raised for the whole teardown and drops only after the last recycle, so code that
    // checks it can tell cleared waves from beaten ones.
    DontGetSohieuWave = true;
    if (parent_of_level_map && parent_of_level_map->childCount() > 0) {
        Transform& level = *parent_of_level_map->GetChild(0);
        // Works from the inside out: the contents of each wave, then the waves, then the level.
        // Each object thus returns to the pool on its own, not still attached to a recycled
        // parent. Indexing works here because the waves stay in place while they are emptied.
        for (int w = 0; w < level.childCount(); ++w) RecycleChildren(*level.GetChild(w));
        RecycleChildren(level);
        ObjectPool::Recycle(&level.gameObject());
    }
    // Collects pooled objects that were not under the level, and runs even when no level was
    // loaded.
    ObjectPool::RecycleAll();
    DontGetSohieuWave = false;
}

// Runs at once; any delay has to come from the caller.
void Done_GameController::RecicleAfterSecond() {
    Disable_levelmap();
    Destroy_item_bullet();
}

void Done_GameController::DontBuyOffer(GameObject*) {}

void Done_GameController::ShowNextLevelCampaignButton() {
    if (!formAllButon || !formAllButon->nextLevelCampaign) return;
    GameObject& button = *formAllButon->nextLevelCampaign;
    // The index counts from 0, so on the last level index + 1 equals kCampaignLevels and the
    // button is hidden. Without an anchor it still shows, at its current position.
    const bool hasNext = mandangchon + 1 < kCampaignLevels;
    if (hasNext && tranNextLevelCampaign) button.transform().SetPosition(tranNextLevelCampaign->position());
    button.SetActive(hasNext);
}
