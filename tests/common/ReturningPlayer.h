#pragma once

#include "platform/store/Store.h"
#include "progression/watchtoEarnCoins.h"

namespace testing_support {

// Today's fighter sale has shown already, so its panel does not open over home.
inline void MarkSaleShownToday() {
    if (!platform::Store::HasKey("SaleFighterDay"))
        platform::Store::SetString("SaleFighterDay", watchtoEarnCoins::RewardNow().ToDateText());
}

// A brand-new save starts level 1 at once; tests that begin on the home screen play a
// player who has been here before (today's login day already begun), past the hangar's
// first-visit tutorial, the home screen's hand towards it and today's fighter sale, whose
// dimming would take their taps.
inline void MarkReturningPlayer() {
    if (!platform::Store::HasKey("begindaily"))
        platform::Store::SetString("begindaily", watchtoEarnCoins::RewardNow().ToDateText());
    for (const char* step : {"BackTutorial", "TutorialHangarHand"})
        if (!platform::Store::HasKey(step)) platform::Store::SetInt(step, 1);
    MarkSaleShownToday();
}

// A player past levels 4 and 6 has been shown boss mode and endless mode, so the campaign
// map opens without their unlock panels over it.
inline void MarkModesIntroduced() {
    platform::Store::SetInt("TutorialBossLv4", 1);
    platform::Store::SetInt("TutorialEndless", 1);
}

}  // namespace testing_support
