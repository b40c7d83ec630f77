#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// A formation script: two mirrored zig-zag columns of ten fly down the screen into the outer
// four columns of a 6 × 5 grid, then two columns of five drop in between them.
class LV9_W9 : public platform::Behaviour<LV9_W9> {
public:
    static constexpr int kSlots = 20;

    float timeRun1 = 10.0f;
    int k = 0;
    std::array<platform::Ref<platform::Transform>, kSlots> hazards1, hazards2;
    std::array<std::array<platform::Ref<platform::Transform>, 5>, 2> hazards3, hazards4;
    platform::Ref<platform::GameObject> group1, group2, group3, group4;  // scene

    void OnActivate() override;

private:
    platform::Routine Drop();
};
