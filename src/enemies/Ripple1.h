#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// A formation script: the members of a group stand in a row at height `y`, then swing into a
// column and back without end, each a little later than the one before it.
class Ripple1 : public platform::Behaviour<Ripple1> {
public:
    float timerun = 1.0f;                        // scene
    platform::Ref<platform::GameObject> parent;  // scene
    int count = 0;
    std::vector<platform::Ref<platform::Transform>> hazards1;
    int y = 0;         // scene
    float wait = 0.0f;  // scene

    void OnActivate() override;

private:
    platform::Routine Swing();
};
