#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A formation script: a single file enters from the lower right, climbs the side and lines up
// in a row at the top, one member a second.
class LV1_W1_G1 : public platform::Behaviour<LV1_W1_G1> {
public:
    static constexpr int kSlots = 15;

    float timerun = 10.0f;  // scene
    int k = 0;
    std::array<platform::Ref<platform::Transform>, kSlots> hazards;
    platform::Ref<platform::GameObject> group1;  // scene
    int traiphai = 1;  // scene: 1 or −1, the order along the row

    void OnActivate() override;
};
