#pragma once

#include "bosses/BaseBoss.h"
#include "bosses/ShotGroups.h"

// The level-44 boss: after the base intro, 4 s on, its one shot group (child 0 of child 2)
// fires with its pauses scaled by the entry's `FireRate1`; it switches its collider on.
class BossLv44 : public platform::Behaviour<BossLv44, BaseBoss> {
public:
    static constexpr float kStartSeconds = 4.0f;

    void OnCreate() override;
    void MakeRoom() override;
    void OnActivate() override;

protected:
    // Whether the start routine switches the collider on.
    bool switchesCollider_ = true;

private:
    platform::Routine setfireRate();

    ShotGroups pace_;
};
