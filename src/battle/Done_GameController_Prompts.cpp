// After a level: the interstitial pacing, the rate prompt, the cross-promotion offer and the
// tutorial steps, and the lucky wheel's prizes.
#include "battle/Done_GameController.h"

#include <string>

#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "progression/CheckOffer.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormInGame.h"
#include "screens/FormRate5Star.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

void AskInterstitial() {
    if (Dorv_Interface::Current) Dorv_Interface::Current->ShowInterstitialAd();
}

const char* YesNo(bool b) { return b ? "true" : "false"; }

void CountStored(const std::string& key) { Store::SetInt(key, Store::GetInt(key) + 1); }

}  // namespace

// Below the first ad level F, an ad appears only after playing level F itself, with mandangchon
// counted from zero. From F on, it comes every N levels: F 5 and N 3 give an ad at frontier 5, 8
// and 11, but not 6. Requiring N to be at least 1 switches the rhythm off for 0 and avoids a
// division by zero.
void Done_GameController::ShowAds() {
    const int L = Store::GetInt("level_name");
    Log::Info("Level_name", L);
    if (!watchToEarnCoin) {
        Log::Warning("Interstitial pacing: no tunables holder; no interstitial");
        return;
    }
    const int F = watchToEarnCoin->LevelFirstShowAds;
    const int N = watchToEarnCoin->LevelNextShowAds;
    // The frontier sets the rhythm, so replays of old levels follow it too.
    const bool ad = L >= F ? N >= 1 && (L - F) % N == 0 : mandangchon + 1 == F;
    if (ad) AskInterstitial();
}

// Nothing is shown while a battle runs, during a tutorial, or while the in-game form is open. The
// remote switch is tested after those.
void Done_GameController::ShowAdsOnBack() {
    if (Game_state || isTutorial) return;
    if (formInGame && formInGame->gameObject().activeSelf()) return;
    if (!watchToEarnCoin || !watchToEarnCoin->isShowAdsOnBtnBack) return;
    Log::Info("ShowAdsOnBack");
    AskInterstitial();
}

// The prompts are ranked: tutorial steps come first, then in state 1 the rate prompt, then push,
// then the offer. An outstanding tutorial step ends the call even if its form is absent, so lower
// prompts wait until the step's key is stored.
void Done_GameController::Show_Prioritize_rate_push_offer() {
    Dorv_Interface* services = Dorv_Interface::Current;
    const bool pushState = services && services->PushState;
    // At most once per launch, from the third level started, never on the first launch.
    auto pushPasses = [&] {
        // Passing this test has an effect: it marks push as shown and enables it, so a later call
        // returns false and lets the offer through. pushState is false without a services object,
        // which keeps the call to EnablePush off a null pointer.
        if (countToPush < 3 || !pushState || isShowPush || Store::GetInt("CountTimeStartGame") < 2) return false;
        isShowPush = true;
        services->EnablePush();
        return true;
    };
    const int L = Store::GetInt("level_name");

    if (state_Idle_Win_Lost == 2) {
        if (!Store::HasKey("TutorialUpgrade")) {
            // Endless mode starts no tutorial, yet the return below still holds back the offer.
            // Boss mode passes type 1, the others 0.
            if (typePlay != TypePlay::endless) BeginTutorialUpgrade(typePlay == TypePlay::boss ? 1 : 0);
            return;
        }
        if (!Store::HasKey("TutorialReplay") && Store::HasKey("TutorialUpgradeFighter1_Limit")) {
            if (typePlay != TypePlay::boss && tutorialUpgradeFighter1) tutorialUpgradeFighter1->TutorialReplayShow();
            return;
        }
        if (!pushPasses() && checkOffer) checkOffer->TrungGian1();
        return;
    }

    if (state_Idle_Win_Lost == 1) {
        if (!Store::HasKey("TutorialNextLevel") && L < 2) {
            if (tutorialUpgradeFighter1) tutorialUpgradeFighter1->TutorialNextLevelShow();
            return;
        }
        // Has to run before isShowRate is read below, since it decides whether the rate form takes
        // this turn.
        Rate();
        // Counted before the rate check, so a turn taken by the rate prompt still adds to the
        // total.
        if (watchToEarnCoin && watchToEarnCoin->donate_level_show < L) CountStored("CountVictoryDonate");
        if (isShowRate) return;
        Log::Info("COUNTPUSH: ", countToPush, " | PushState: ", YesNo(pushState), " | isShowPush: ",
                  YesNo(isShowPush), " | CountTimesStart: ", Store::GetInt("CountTimeStartGame"));
        if (!pushPasses() && checkOffer) checkOffer->CallDonate();
    }
}

// Two rhythms apply. From frontier 4 up to minRate, each unrated call is counted and every fifth
// one prompts: 5, 10, 15. From minRate on, the played level must reach RandomRate and counttoRate
// must be a multiple of stepRate; with a step of 3, 6 prompts and 7 does not. Once "darate" is
// stored, neither path opens the form.
void Done_GameController::Rate() {
    if (!watchToEarnCoin) {
        Log::Warning("Rate prompt: no tunables holder; no prompt");
        return;
    }
    const int L = Store::GetInt("level_name");
    const int minRate = watchToEarnCoin->minRate;
    const int stepRate = watchToEarnCoin->stepRate;
    const bool rated = Store::HasKey("darate");

    if (L >= 4 && L < minRate) {
        if (rated) {
            isShowRate = false;
            return;
        }
        CountStored("sovan");
        const int sovan = Store::GetInt("sovan");
        if (sovan < 2 || sovan % 5 != 0) {
            isShowRate = false;
            return;
        }
    } else {
        if (L < minRate || mandangchon + 1 < RandomRate) return;
        if (rated) {
            isShowRate = false;
            return;
        }
        // A zero step turns this prompt off and must be caught before the remainder below.
        if (stepRate == 0) return;
        if (counttoRate % stepRate != 0) {
            isShowRate = false;
            return;
        }
    }
    if (formRate5Star) formRate5Star->Open();
    isShowRate = true;
}

// isTutorial is cleared whether or not the upgrade step opens, which lets ShowAdsOnBack get past
// its tutorial check again.
void Done_GameController::SetTutorialUpgrade() {
    // The level limit's step opens later than power's: a visit after power's goes on with it.
    const bool limitLeft = Store::HasKey("TutorialUpgradeFighter1_Power") && !Store::HasKey("TutorialUpgradeFighter1_Limit");
    if ((!Store::HasKey("TutorialUpgrade") || limitLeft) && tutorialUpgradeFighter1) tutorialUpgradeFighter1->OpenUpgrade();
    isTutorial = false;
}

void Done_GameController::BeginTutorialUpgrade(int type) {
    // Set before the routine starts, so the back button's ad is already blocked while the tutorial
    // is being prepared.
    isTutorial = true;
    StartRoutine(ShowTutorial(type));
}

// The wheel's slot number is not the present's number: slot 2 adds to "Present7" and slot 5 to
// "Present4". Reordering the wheel means reordering these cases. An unknown slot gives nothing,
// but the display is still refreshed.
void Done_GameController::LuckyWheelResult(int a) {
    switch (a) {
        case 0: Earn_gift::Earn("gold", 1500); break;
        case 1: CountStored("Present0"); break;
        case 2: CountStored("Present7"); break;
        case 3: CountStored("Present1"); break;
        case 4: Earn_gift::Earn("gem", 2); break;
        case 5: CountStored("Present4"); break;
        case 6: Earn_gift::Earn("gold", 10000); break;
        case 7: CountStored("Present3"); break;
        case 8: CountStored("Present2"); break;
        case 9: CountStored("Present10"); break;
        default: break;
    }
    if (formCoinGem) formCoinGem->UpdateGold();
}

void Done_GameController::ReceivedPush() { Store::SetInt("ReceivedPush", 1); }
