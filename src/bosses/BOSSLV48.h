#pragma once

#include "bosses/BaseBoss.h"
#include "bosses/ShotGroups.h"

// The level-48 boss: no base intro; its one shot group (child 0 of child 2) fires 4 s after
// activation with its pauses shortened by difficulty, and the boss takes entry 0's health in
// every difficulty and mode. Its collider is left to the entrance.
class BOSSLV48 : public platform::Behaviour<BOSSLV48, BaseBoss> {
public:
    static constexpr float kStartSeconds = 4.0f;

    // The pause factor at difficulty `k`: 0.8 at 1, 0.7 at 2, otherwise 1.
    static float PauseFactor(int k);

    void OnCreate() override;
    void MakeRoom() override;
    void OnActivate() override;

private:
    platform::Routine setfireRate();

    ShotGroups pace_;
};
