// Defeat: the revive offer, its countdown and the defeat sequences.
#include "battle/Done_GameController.h"

#include <algorithm>

#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"
#include "platform/ui/NumberFormat.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormShopCoin.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormAllButon.h"
#include "screens/FormBoss.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormDefeat.h"
#include "screens/FormDefeatBoss.h"
#include "screens/FormDefeatDailyChallenger.h"
#include "screens/FormEndless.h"
#include "screens/FormInGame.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormResult.h"
#include "screens/FormSaveMe.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The routine subtracts before it displays, so the first number the player sees is 12. The offer
// is refused when 0 is reached, twelve one-second waits later.
constexpr int kCountdownSeconds = 13;

// Coins for the waves an endless run finished, in single precision as the rules give it.
int EndlessReward(int waves) {
    // Five waves give a factor of 1.5 on 350, so 525 coins; no finished wave gives 0. The cast
    // drops any fraction.
    const float factor = 1.0f + 0.1f * static_cast<float>(waves);
    return static_cast<int>(factor * static_cast<float>(70 * waves));
}

}  // namespace

// Decides what a dead player is offered, from the mode and the revives already used
// (solandunghoisinh). The save-me screen opens first in every case, and the paths that allow no
// revive close it again through TuChoiHoiSinh().
void Done_GameController::SauKhiChet() {
    if (formCoinGem) formCoinGem->gameObject().SetActive(true);
    if (formSaveMe) formSaveMe->Open();
    const int n = solandunghoisinh;
    Ref<GameObject> videoButton = formSaveMe ? formSaveMe->QuangCaoHoiSinh : Ref<GameObject>();

    if (typePlay == TypePlay::dailyChallengerPaid) {
        // The countdown has to start before the decision below. A refusal then clears
        // CountingTimeLost after it was set; in the other order a refused offer would be left
        // marked as counting.
        CountTimeLost();
        SetShown(videoButton, false);
        Log::Info("solandunghoisinh", n);
        const auto kind = formDailyChalenger ? formDailyChalenger->typeResult : FormDailyChalenger::TypeResult::free;
        auto gemPrice = [this] {
            if (formSaveMe) formSaveMe->SetGoldHoiSinh(false);
        };
        // An x4 result allows two revives and refuses at the third death; an x2 result allows one
        // and refuses at the second.
        if (kind == FormDailyChalenger::TypeResult::x4) {
            if (n == 0 || n == 1) gemPrice();
            else if (n == 2) TuChoiHoiSinh();
        } else if (kind == FormDailyChalenger::TypeResult::x2) {
            if (n == 0) gemPrice();
            else if (n == 1) TuChoiHoiSinh();
        }
        return;
    }
    // The free challenge has no revive, so defeat follows directly and no countdown is started.
    if (typePlay == TypePlay::dailyChallengerFree) {
        TuChoiHoiSinh();
        return;
    }

    // While both keys are absent the tutorial takes over. It returns before CountTimeLost(), so
    // this offer doesn't run out by itself.
    if (!Store::HasKey("TutorialSaveMe") && !Store::HasKey("firstShowStart")) {
        if (tutorialUpgradeFighter1) tutorialUpgradeFighter1->TutorialSaveMeShow();
        return;
    }
    CountTimeLost();
    const watchtoEarnCoins* tunables = watchToEarnCoin ? watchToEarnCoin.get() : watchtoEarnCoins::Current;
    if (!tunables) Log::Warning("Battle controller: no timed-reward holder; revives come from the VIP level only");
    // The allowance is the tunable limit plus the VIP benefit. With 2 + 1 = 3, the first death
    // shows the video button, the second and third offer a revive without it, and the fourth is
    // refused. A missing holder counts as 0.
    const int limit = (tunables ? tunables->limit_saveme : 0) + (VipSystem ? VipSystem->BenefitInt(7) : 0);
    if (limit == 0) {
        TuChoiHoiSinh();
    } else if (n == 0) {
        if (formSaveMe) formSaveMe->SetGoldHoiSinh(true);
        SetShown(videoButton, true);
    } else if (n < limit) {
        SetShown(videoButton, false);
        if (formSaveMe) formSaveMe->SetGoldHoiSinh(false);
    } else {
        TuChoiHoiSinh();
    }
}

void Done_GameController::CountTimeLost() {
    CountingTimeLost = true;
    countDown = kCountdownSeconds;
    StartCountdown();
}

// Picks the countdown up from the last number shown. The extra 1 makes up for the subtraction that
// comes before display: a saved 7 becomes 8, and the player sees 7 again.
void Done_GameController::CountTimeLost2() {
    Log::Info("Vao day");
    CountingTimeLost = true;
    countDown = countDown2 + 1;
    StartCountdown();
}

// Continues from the current countDown without resetting it. The guard ignores a call while
// counting is already on, and one made after the count has run out, which would otherwise go below
// zero.
void Done_GameController::OnContinueCountTime() {
    if (CountingTimeLost || countDown <= 0) return;
    CountingTimeLost = true;
    StartCountdown();
}

// Pauses without ending the routine: Time_On_Lost() keeps polling each frame until the flag
// returns or its loop condition fails.
void Done_GameController::CheckVideocalPlay() { CountingTimeLost = false; }

void Done_GameController::StartCountdown() {
    // The old routine must go first. Two running together would both subtract from countDown, and
    // the offer would expire in about half the time.
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Time_On_Lost());
}

bool Done_GameController::ReviveOfferShown() const {
    // A missing screen counts as a standing offer, so the countdown still reaches 0 and the defeat
    // still happens.
    return !formSaveMe || formSaveMe->gameObject().activeInHierarchy();
}

Routine Done_GameController::Time_On_Lost() {
    // Only while the offer stands: once the ship is back in play (a revive, then the screen's
    // resume after its video) or the offer has closed, counting on would end a running fight.
    while (countDown >= 0 && Time::scale() != 0.0f && !Game_state && ReviveOfferShown()) {
        if (!CountingTimeLost) {
            // Yielding here is essential: a bare continue would spin inside one frame, and nothing
            // could ever set the flag again.
            co_await NextFrame();
            continue;
        }
        --countDown;
        if (formSaveMe) formSaveMe->UpdateCountDownTime(std::to_string(countDown));
        // The refusal closes the screen and clears CountingTimeLost, so the count can't drop below
        // 0 even if the loop comes round once more.
        if (countDown == 0) TuChoiHoiSinh();
        countDown2 = countDown;
        co_await Seconds(1.0f);
    }
}

// Ends the run for good, whether the countdown ran out or no revive was left. The shared teardown
// comes first; the mode then picks the screen and, except in the daily challenges, a routine that
// fills it in over time.
void Done_GameController::TuChoiHoiSinh() {
    if (formSaveMe) formSaveMe->Close();
    CountingTimeLost = false;
    Disable_levelmap();
    Destroy_item_bullet();
    state_Idle_Win_Lost = 2;
    if (formParameterCampaign) formParameterCampaign->Close();
    playerdied = true;
    // Stays up until Wait_for_defeat() or wait_for_defeat_boss() hides it in its closing steps.
    // The daily challenge branch starts neither of them.
    SetShown(RayCastTarget_NoColor, true);
    Turn_Off_Fire();

    switch (typePlay) {
        case TypePlay::dailyChallengerFree:
        case TypePlay::dailyChallengerPaid:
            if (formDefeatDailyChallenger) formDefeatDailyChallenger->Open();
            break;
        case TypePlay::endless:
            if (formResult) formResult->Open();
            StartRoutine(Wait_for_defeat());
            break;
        case TypePlay::boss:
            if (FormBoss* bosses = UIcontrol ? UIcontrol->formBoss.get() : nullptr) bosses->Show_Start();
            StartRoutine(wait_for_defeat_boss());
            break;
        default:
            if (formDefeat) formDefeat->Open();
            StartRoutine(Wait_for_defeat());
            break;
    }
}

// Plays the defeat in steps at about 0.1, 0.6, 1.0 and 1.1 seconds, for endless and for every mode
// in the default branch. Members are read again after each wait, so a change to typePlay or
// mandangchon in between would alter the result; HomeBtn() prevents that by stopping all routines.
Routine Done_GameController::Wait_for_defeat() {
    co_await Seconds(0.1f);
    ShowAfterLevelPrompts();
    tiencong = 0;
    HideImagePlayer();
    SetShown(Dark_ground_ingame, true);
    CountUp("countDie");

    co_await Seconds(0.5f);
    if (formDefeat) formDefeat->UpdateText(campaignScore);

    co_await Seconds(0.4f);
    const bool endless = typePlay == TypePlay::endless;
    // The wave that killed the ship does not count; a run that ended before wave 1 earns nothing.
    const int waves = std::max(0, soHieuWave - 1);
    if (endless) {
        // A death in wave 8 gives 7 finished waves, stored only when the old record is below 7.
        // The event then sends the record, not this run's count.
        if (waves > Store::GetInt("highscore200")) {
            Store::SetInt("highscore200", waves);
            if (formEndless) formEndless->UpdateHighWave();
        }
        if (Dorv_Interface::Current)
            Dorv_Interface::Current->LogEventInt("HighestWaveEndless", Store::GetInt("highscore200"));
    } else {
        // The key uses the index counted from 0, so level 1 keeps its best score under
        // "highscore0".
        const std::string best = "highscore" + std::to_string(mandangchon);
        if (formDefeat) {
            formDefeat->Updatetotal_defeat(NumberFormat::Grouped(static_cast<int64_t>(campaignScore)));
            formDefeat->UpdateTotalTime(tiencong);
        }
        // Saved before the next line reads it back, so a new record already shows on this screen.
        if (campaignScore > Store::GetInt(best)) Store::SetInt(best, campaignScore);
        if (formDefeat) formDefeat->UpdateHighScore(Store::GetInt(best));
    }

    co_await Seconds(0.1f);
    FormAllButon* buttons = formAllButon;
    if (endless) {
        // Must be set before the lines below, since the result text, the payout and the doubling
        // offer all use it. The coins are paid before the bar is refreshed.
        tiencong = EndlessReward(waves);
        if (formResult) formResult->UpdateText(time_level, waves, tiencong);
        Earn_gift::Earn("gold", tiencong);
        RefreshCoinBar();
        if (formShowX2Coin)
            formShowX2Coin->X2AllEndGame(formResult ? formResult->ResultCoin : Ref<Text>(), 2, tiencong, BonusCoin,
                                         0.0f);
        if (buttons) {
            PlaceEndButton(buttons->Replay, tranReplayResult);
            PlaceEndButton(buttons->HomeBtn, {});
            PlaceEndButton(buttons->btnUpgrade, tranUpgradeResult);
        }
    } else if (buttons) {
        PlaceEndButton(buttons->Replay, ReplayCampaign);
        PlaceEndButton(buttons->HomeBtn, {});
        PlaceEndButton(buttons->btnUpgrade, tranUpgradeCampaign);
    }
    SetShown(RayCastTarget_NoColor, false);
    if (buttons) buttons->Open();
}

// The boss version takes about 0.6 seconds and pays no coins. It shows the fight time, places the
// buttons at the boss positions and submits the score.
Routine Done_GameController::wait_for_defeat_boss() {
    Ref<GameObject> dim = formInGame ? formInGame->bgrNoColor : Ref<GameObject>();
    SetShown(dim, true);

    co_await Seconds(0.1f);
    ShowAfterLevelPrompts();
    if (formDefeatBoss) formDefeatBoss->Open();
    CountUp("countDie");

    co_await Seconds(0.4f);
    SetShown(Dark_ground_ingame, true);
    if (formDefeatBoss) formDefeatBoss->UpdateTime(std::to_string(time_level));

    co_await Seconds(0.1f);
    SetShown(dim, false);
    if (FormAllButon* buttons = formAllButon) {
        buttons->Open();
        PlaceEndButton(buttons->Replay, ReplayBossLost);
        PlaceEndButton(buttons->HomeBtn, {});
        PlaceEndButton(buttons->btnUpgrade, tranUpgradeBoss);
    }
    if (Dorv_Interface* services = Dorv_Interface::Current) {
        // The panel is chosen before SubmitScore(), so the call runs with it already in place.
        services->panel = "rank";
        services->SubmitScore();
    }
    SetShown(RayCastTarget_NoColor, false);
}

// Returns the player from the defeat screen to the same fight: the display and clock come back and
// the end screens close. The level is not rebuilt here.
void Done_GameController::WatchAdsToAddturn() {
    const bool boss = typePlay == TypePlay::boss;
    if (formParameterCampaign) {
        formParameterCampaign->Open();
        SetShown(boss ? formParameterCampaign->gridBoss : formParameterCampaign->gridCampaign, true);
    }
    SetShown(Dark_ground_ingame, false);
    is_check_time = true;
    StartCountTime();
    if (formAllButon) formAllButon->Close();
    // Uses up one revive. The next SauKhiChet() reads the higher number, so after a first revive
    // the video button is no longer offered.
    ++solandunghoisinh;
    if (boss) {
        if (formDefeatBoss) formDefeatBoss->Close();
    } else if (formDefeat) {
        formDefeat->Close();
    }
}

void Done_GameController::BuyMore() {
    if (FormMiniShop* shop = UIcontrol ? UIcontrol->formMiniShop.get() : nullptr) {
        SetShown(shop->buymore1, false);
        SetShown(shop->buymore3, false);
    }
    // The purchase buttons are hidden before the coin shop is looked up, so they disappear even
    // when there is no shop to open.
    SetShown(buymore2, false);
    FormShopCoin* coinShop = UIcontrol ? UIcontrol->FormShopCoin_.get() : nullptr;
    if (!coinShop) {
        Log::Warning("Battle controller: no coin shop to open");
        return;
    }
    coinShop->Open();
    // Before the first revive the shop is sent to entry 0, afterwards to entry 3.
    coinShop->Press_three_btn(solandunghoisinh == 0 ? 0 : 3);
}
