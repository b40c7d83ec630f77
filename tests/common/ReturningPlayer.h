#pragma once

#include "platform/store/Store.h"
#include "progression/watchtoEarnCoins.h"

namespace testing_support {

// A brand-new save starts level 1 at once; tests that begin on the home screen play a
// player who has been here before (today's login day already begun).
inline void MarkReturningPlayer() {
    if (!platform::Store::HasKey("begindaily"))
        platform::Store::SetString("begindaily", watchtoEarnCoins::RewardNow().ToDateText());
}

}  // namespace testing_support
