#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 18: group 0 spirals in on three nested hexagons, then settles column by
// column into a grid of six.
class Type18 : public NumberedKind<Type18, 18> {
public:
    static constexpr int kTable = 40;
    static constexpr float kSettle = 15.0f;

    float timeRun = 8.0f;
    std::array<platform::Ref<platform::Transform>, kTable> hazards;
    std::array<platform::Ref<platform::GameObject>, 1> group;
    std::array<platform::Vector3, 6> waypoints{};  // the outer hexagon, scaled once at creation
    std::array<platform::Vector3, 6> waypoints1{};
    std::array<platform::Vector3, 6> waypoints2{};
    std::array<platform::Vector3, 20> waypoints_total{};
    float tile = 1.0f;
    float TIME = 0.0f;

    // Member i's cell.
    platform::Vector3 Cell(int i) const;

    void OnCreate() override;
    void OnActivate() override;
};
