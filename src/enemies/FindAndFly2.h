#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// The dive mover of an enemy: once its start delay is over it dives at the ship, again and
// again (move kind 1), or once each time it is hit and back to its place (kinds 2 and 3,
// kind 3 by a point near the top first). The spawner switches it on for diving waves.
class FindAndFly2 : public platform::Behaviour<FindAndFly2> {
public:
    bool isfindEndless = false;
    bool isup = false;
    bool t = false;  // a dive is requested
    float timespace = 3.0f;
    float wait_for_fly = 0.0f;
    bool isControl = true;
    platform::Vector3 mytransform;
    platform::Vector3 random;
    float timeRD = 0.0f;
    float timeBegin = 5.0f;
    bool isbegin = false;

    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void SetUp(int typeMove, float times, float waitForFly, float timebegin);

private:
    platform::Routine waitbegin();
    platform::Routine waittotal();
};
