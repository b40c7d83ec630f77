/*
 * Looks up the remote boss-health factor and applies it to the health being handed over; the
 * lookup runs afresh at each call, so a changed factor affects only later hand-offs.
 */
#include "bosses/BossHealth.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "bosses/Infomation_of_boss.h"
#include "platform/core/GameObject.h"
#include "progression/watchtoEarnCoins.h"

bool BossHealth::CarriesInfo(const platform::GameObject& boss) { return boss.GetComponent<Infomation_of_boss>() != nullptr; }

float BossHealth::Ratio() {
    // The current battle's own holder comes before the global one.
    if (Done_GameController* c = Done_GameController::Current)
        if (c->watchToEarnCoin) return c->watchToEarnCoin->bossHP_Ratio;
    return watchtoEarnCoins::Current ? watchtoEarnCoins::Current->bossHP_Ratio : 1.0f;
}

void BossHealth::Give(Done_DestroyByContact& done, float health, bool withRatio) {
    done.SetHealthToBoss(withRatio ? health * Ratio() : health);
}
