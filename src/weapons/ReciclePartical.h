#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// Sends an effect back to the pool once it has played for `timeToRecylce` seconds.
class ReciclePartical : public platform::Behaviour<ReciclePartical> {
public:
    float timeToRecylce = 1.0f;
    float countTime = 0.0f;
    bool isCount = false;

    void OnActivate() override;
    void OnFrame() override;

    // Recycles at once.
    void giua();
    // Waits `timeToRecylce` seconds, then recycles.
    platform::Routine TrungGian();

private:
    void RecycleUnlessIdle();
};
