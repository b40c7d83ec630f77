#pragma once

#include "platform/core/Component.h"

// The timed-reward holder and the remotely tunable values. So far the rate-prompt range.
class watchtoEarnCoins : public platform::Behaviour<watchtoEarnCoins> {
public:
    static inline watchtoEarnCoins* Current = nullptr;

    int minRate = 30;
    int maxRate = 50;

    void OnCreate() override;
    void OnDestroy() override;
};
