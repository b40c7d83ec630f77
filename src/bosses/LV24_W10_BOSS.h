#pragma once

#include <vector>

#include "bosses/BaseBoss.h"
#include "bosses/LV24BOSS.h"
#include "platform/core/Ref.h"

namespace platform {
class ShotController;
}

// The level-24 boss: six pattern shots from one controller (child 0 of child 2), configured
// from its tier list when it starts; all tiers fire with tier 0's shots and differ in health.
class LV24_W10_BOSS : public platform::Behaviour<LV24_W10_BOSS, BaseBoss> {
public:
    static constexpr float kStartSeconds = 4.0f;
    static constexpr int kShots = 6;

    LV24_W10_BOSS() : lV24BOSSes(3) {}

    std::vector<LV24BOSS> lV24BOSSes;
    std::vector<LV24BOSS> cache2;
    std::vector<LV24BOSS> templateBossDailyChallenger2;
    platform::Ref<platform::ShotController> shotCtrl;

    void OnCreate() override;
    void MakeRoom() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

private:
    void Set();
    platform::Routine setfireRate();
    void Configure(const LV24BOSS& e);

    bool cached_ = false;
};
