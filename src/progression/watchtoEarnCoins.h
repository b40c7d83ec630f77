#pragma once

#include "platform/core/Component.h"

// The timed-reward holder and the remotely tunable values. So far the rate-prompt range and
// the first-play gift.
class watchtoEarnCoins : public platform::Behaviour<watchtoEarnCoins> {
public:
    static inline watchtoEarnCoins* Current = nullptr;

    int minRate = 30;
    int maxRate = 50;
    int FirstPlay_GiftGold_Number = 0;
    int FirstPlay_GiftGems_Number = 5;

    void OnCreate() override;
    void OnDestroy() override;
};
