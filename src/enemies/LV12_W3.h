#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// A formation script: the members run a hexagon and two smaller copies of it into the centre,
// then step out into a grid of seven columns and six rows.
class LV12_W3 : public platform::Behaviour<LV12_W3> {
public:
    static constexpr int kSlots = 40;

    float timeRun = 10.0f;  // scene
    std::array<platform::Ref<platform::Transform>, kSlots> hazards;
    int k = 0;
    platform::Ref<platform::GameObject> group1;  // scene
    std::array<platform::Vector3, 6> waypoints = {{{0, -2.8f, 0}, {-2.5f, -1.25f, 0}, {-2.5f, 1.25f, 0},
                                                   {0, 2.8f, 0}, {2.5f, 1.25f, 0}, {2.5f, -1.25f, 0}}};
    std::array<platform::Vector3, 6> waypoints1{}, waypoints2{};
    std::array<platform::Vector3, 20> waypoints_total{};

    void OnActivate() override;

    // Member m's place in the grid.
    static platform::Vector3 GridPlace(int m);
};
