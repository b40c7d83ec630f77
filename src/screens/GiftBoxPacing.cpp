/*
 * Decides from stored counters when a gift box is due and maps a roll to its reward; Check and
 * Claimed work on the same keys.
 */
#include "screens/GiftBoxPacing.h"

#include "foundation/Earn_gift.h"
#include "platform/core/Random.h"
#include "platform/store/Store.h"

using namespace platform;

void GiftBoxPacing::Claimed() {
    Store::DeleteKey(kChecks);
    if (Store::GetInt(kClaims) == 2)
        Store::SetInt(kWait, Random::Range(1, 4));
    else
        Store::SetInt(kClaims, Store::GetInt(kClaims) + 1);
}

// With a drawn wait of 3, the first two checks give false and the third true. Later checks stay
// true until Claimed deletes the count.
bool GiftBoxPacing::Check() {
    if (Store::GetInt(kClaims) != 2) return true;
    Earn_gift::Earn(kChecks, 1);
    return Store::GetInt(kChecks) >= Store::GetInt(kWait);
}

std::pair<std::string, int> GiftBoxPacing::Reward(bool isNewLevel, int r, int tiencong, float goldFactor) {
    if (isNewLevel && r >= 40) {
        // On a new level, rolls 40 to 89 give Present0 to Present4 in bands of ten (57 gives
        // Present1), and 90 up gives the gem.
        if (r >= 90) return {"gem", 1};
        return {"Present" + std::to_string((r - 40) / 10), 1};
    }
    // The cast drops the fraction: 105 gold at 0.7 pays 73.
    return {"gold", static_cast<int>(static_cast<float>(tiencong) * goldFactor)};
}
