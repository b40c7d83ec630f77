#pragma once

#include <array>

#include "bosses/BaseBoss.h"
#include "platform/core/Ref.h"

namespace platform {
class ShotController;
}

// The level-28 boss: after the base intro, one of three shot groups by difficulty.
class BOSS_LV28 : public platform::Behaviour<BOSS_LV28, BaseBoss> {
public:
    static constexpr float kStartSeconds = 2.1f;
    static constexpr int kGroups = 3;

    std::array<platform::Ref<platform::ShotController>, kGroups> shotCtrl;
    int LvDifficulty = 0;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void VisitRefs(platform::RefVisitor& visitor) override;

private:
    platform::Routine SetfireRate();
};
