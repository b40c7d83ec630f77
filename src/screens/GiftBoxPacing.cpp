#include "screens/GiftBoxPacing.h"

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
