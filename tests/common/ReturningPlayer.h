#pragma once

#include "platform/store/Store.h"
#include "progression/watchtoEarnCoins.h"

namespace testing_support {

// A brand-new save starts level 1 at once; tests that begin on the home screen play a
// player who has been here before (today's login day already begun), past the hangar's
// first-visit tutorial and the home screen's hand towards it, whose dimming would take
// their taps.
inline void MarkReturningPlayer() {
    if (!platform::Store::HasKey("begindaily"))
        platform::Store::SetString("begindaily", watchtoEarnCoins::RewardNow().ToDateText());
    for (const char* step : {"BackTutorial", "TutorialHangarHand"})
        if (!platform::Store::HasKey(step)) platform::Store::SetInt(step, 1);
}

// A player past levels 4 and 6 has been shown boss mode and endless mode, so the campaign
// map opens without their unlock panels over it.
inline void MarkModesIntroduced() {
    platform::Store::SetInt("TutorialBossLv4", 1);
    platform::Store::SetInt("TutorialEndless", 1);
}

}  // namespace testing_support
