#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// A formation script: three groups of twelve fill a 6 × 6 grid, the first group the outer
// columns, the last the inner ones.
class LV9_W10 : public platform::Behaviour<LV9_W10> {
public:
    static constexpr int kGroups = 3;
    static constexpr int kPerGroup = 12;

    std::array<platform::Vector3, kPerGroup> vitri;
    std::array<std::array<platform::Vector3, kGroups>, kPerGroup> toado{};
    std::vector<platform::Ref<platform::GameObject>> listgroup1;  // scene

    LV9_W10();
    void OnActivate() override;

private:
    platform::Routine Fill();
};
