#pragma once

#include <vector>

#include "platform/core/Component.h"

// VIP levels and their benefits. So far the extra seconds of power mode (code 4) and the extra
// revives per run (code 7).
class Control_VipSystem : public platform::Behaviour<Control_VipSystem> {
public:
    // Extra seconds of power mode by VIP level.
    std::vector<int> IncreaseSuperPowerTime = std::vector<int>(11, 0);
    // Extra revives per run by VIP level.
    std::vector<int> GetMoreRespawn = std::vector<int>(11, 0);
    // Extra start bullet levels by VIP level.
    std::vector<int> StarFighterLv2 = std::vector<int>(11, 0);

    // The benefit of the stored "currentVip" level; other codes give the previous answer.
    int BenefitInt(int code);

private:
    int last_ = 0;
};
