// Score, coins, the level timer, the drop cooldown, the endless records and the rate level.
#include "battle/Done_GameController.h"

#include "battle/DeveloperSwitch.h"
#include "devtools/FormHack.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"
#include "progression/FormEarnGift.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormParameterCampaign.h"

using namespace platform;

void Done_GameController::AddScore(int newScoreValue) {
    campaignScore += newScoreValue;
    if (formParameterCampaign) formParameterCampaign->UpdateScore(campaignScore);
}

// The parameter dan is a flag that hides the member of the same name, the bullet level. When it is
// true its sound wins and isga is not looked at.
void Done_GameController::AddScore(int newScoreValue, bool isga, bool dan) {
    if (dan) PlaySound(satvun);
    else PlaySound(isga ? Enemy_Die : thienthach_die);
    AddScore(newScoreValue);
}

void Done_GameController::AddCoinBonus(int cong) {
    BonusCoin += cong;
    if (formParameterCampaign) formParameterCampaign->UpdateCoinBonus(BonusCoin);
}

void Done_GameController::HieuUngNhanTien(const std::vector<std::string>& loaiquanhan,
                                          const std::vector<int>& soluong) {
    if (formEarnGift) formEarnGift->HieuUngNhanTien(loaiquanhan, soluong);
}

// Only the values 9, 19, 29 and 39 have a record, and lower is better: with 300 stored, a time of
// 280 replaces it and 310 does not. The developer switch overwrites the record regardless.
void Done_GameController::QuestOfEndless(int a) {
    const char* key = nullptr;
    switch (a) {
        case 9: key = "Q9"; break;
        case 19: key = "Q10"; break;
        case 29: key = "Q11"; break;
        case 39: key = "Q12"; break;
        default: return;
    }
    if (DeveloperSwitch::Has("YouAreHacker") || time_level < Store::GetInt(key)) Store::SetInt(key, time_level);
}

// Each call restarts the cooldown. With 5 seconds, calls at 0 and 3 keep the flag up until 8;
// without stopping the first routine, it would clear the flag at 5.
void Done_GameController::ThucHienDemGiay() {
    isDangRaQua = true;
    StopRoutine(DemGiay);
    DemGiay = StartRoutine(DemGiayRaQua());
}

Routine Done_GameController::DemGiayRaQua() {
    co_await Seconds(SoGiayDemDeRaQua);
    isDangRaQua = false;
}

// The count goes up before the wait, so the display shows the first second at once. When lives run
// out, time stops or the check is off, the loop ends for good and needs StartCountTime to run
// again.
Routine Done_GameController::Time_On_Level() {
    while (mang >= 1 && Time::scale() != 0.0f && is_check_time) {
        ++time_level;
        if (formParameterCampaign) formParameterCampaign->UpdateTime(TimeText(time_level));
        co_await Seconds(1.0f);
    }
}

void Done_GameController::StartCountTime() {
    // Stopping the old timer keeps two loops from counting the same second twice. time_level
    // itself is not reset here.
    StopRoutine(levelTimer_);
    levelTimer_ = StartRoutine(Time_On_Level());
}

// Draws the level from which Rate may prompt, never starting below the player's frontier while
// that is under the maximum. For a range of 10 to 15, frontier 7 draws from 10, frontier 12 draws
// from 12, and frontier 15 or more gives 15.
void Done_GameController::SetUpRandomRate() {
    watchtoEarnCoins* tunables = watchToEarnCoin ? watchToEarnCoin.get() : watchtoEarnCoins::Current;
    if (!tunables) {
        Log::Warning("Battle controller: no timed-reward holder; the rate level stays ", RandomRate);
        return;
    }
    const int frontier = Store::GetInt("level_name");
    const int min = tunables->minRate;
    const int max = tunables->maxRate;
    if (min >= max) {
        // A remote range with nothing in it: the lowest level it names.
        Log::Warning("Battle controller: rate range ", min, "..", max, " is empty; using ", min);
        RandomRate = min;
    } else if (frontier < min) {
        RandomRate = Random::Range(min, max);
    } else if (frontier < max) {
        RandomRate = Random::Range(frontier, max);
    } else {
        RandomRate = max;
    }
    if (formHack) formHack->UpdateTextHack();
}

void Done_GameController::ShowGemEgect() { StartRoutine(ShowGEMM()); }

Routine Done_GameController::ShowGEMM() {
    co_await Seconds(3.0f);
    if (GemEfect) GemEfect->SetActive(true);
}
