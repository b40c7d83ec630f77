#pragma once

#include <vector>

#include "platform/core/Component.h"

// VIP levels and their benefits. So far the damage factor (code 6), the extra seconds of power
// mode (code 4) and the extra revives per run (code 7).
class Control_VipSystem : public platform::Behaviour<Control_VipSystem> {
public:
    static inline Control_VipSystem* Current = nullptr;

    // Damage factor of the shots by VIP level.
    std::vector<float> AtkPower = {1.0f, 1.0f, 1.0f, 1.0f, 1.05f, 1.05f, 1.1f, 1.1f, 1.15f, 1.18f, 1.2f};
    // Extra seconds of power mode by VIP level.
    std::vector<int> IncreaseSuperPowerTime = std::vector<int>(11, 0);
    // Extra revives per run by VIP level.
    std::vector<int> GetMoreRespawn = std::vector<int>(11, 0);
    float benefitFloat = 0.0f;

    void OnCreate() override;
    void OnDestroy() override;
    // Extra start bullet levels by VIP level.
    std::vector<int> StarFighterLv2 = std::vector<int>(11, 0);

    // The benefit of the stored "currentVip" level; other codes give the previous answer.
    float BenefitFloat(int code);
    int BenefitInt(int code);

private:
    int last_ = 0;
    bool warnedLevel_ = false;
};
