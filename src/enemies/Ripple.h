#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// A formation script: after a wait a wave runs through each group, every member swinging down
// and to the right and back, a little later than the one before it.
class Ripple : public platform::Behaviour<Ripple> {
public:
    static constexpr int kPerGroup = 100;
    static constexpr int kGroups = 10;

    std::array<std::array<platform::Ref<platform::Transform>, kGroups>, kPerGroup> hazards;
    float timerun = 1.0f;  // scene
    std::array<int, 20> k{};
    float wait = 0.0f;  // scene
    std::vector<platform::Ref<platform::GameObject>> group;  // scene

    void OnActivate() override;

private:
    platform::Routine Wave();
};
