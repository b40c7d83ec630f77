#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// A formation script: it makes its own members and sets them on three rings of a hexagonal
// lattice (6, 6 and 12 points) that orbit back and forth without end.
class hexagon : public platform::Behaviour<hexagon> {
public:
    static constexpr int kMembers = 24;

    platform::Ref<platform::GameObject> enemy_pre;     // scene
    platform::Ref<platform::GameObject> group_enemy;   // scene
    int countEnemy = kMembers;                         // scene
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    std::array<platform::Ref<platform::Transform>, 6> enemy0, enemy1;
    std::array<platform::Ref<platform::Transform>, 12> enemy2;
    float Radius = 1.0f;  // scene
    int Quantity = 6;     // scene
    std::vector<platform::Vector3> Circle, Circle2, Circle3, Circle4, Circle5;
    std::vector<float> anggle;
    std::vector<platform::Vector3> Ways, tam;

    void OnFirstFrame() override;

    // `Quantity` points at radius r, point i at angle `first` + 2π i / Q.
    std::vector<platform::Vector3> RingPoints(float r, float first);
    // The list rotated to begin at point `Sort` (its head kept in `tam`).
    std::vector<platform::Vector3> Way(int Sort, const std::vector<platform::Vector3>& input);
};
