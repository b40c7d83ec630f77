#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// A formation script: after a wait every member of its groups runs a small diamond round the
// place it stands, without end.
class XoayVongHinhVuong : public platform::Behaviour<XoayVongHinhVuong> {
public:
    static constexpr int kPerGroup = 100;
    static constexpr int kGroups = 10;

    std::array<std::array<platform::Ref<platform::Transform>, kGroups>, kPerGroup> hazards;
    float delay1 = 0.0f;  // scene
    std::array<int, 20> k{};
    std::vector<platform::Ref<platform::GameObject>> group1;  // scene

    void OnActivate() override;
    // The same diamonds for another list of groups.
    void Run(const std::vector<platform::Ref<platform::GameObject>>& group);

private:
    platform::Routine Diamonds(std::vector<platform::Ref<platform::GameObject>> groups);
};
