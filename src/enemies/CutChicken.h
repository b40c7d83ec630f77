#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A formation script: it makes forty members in four corner groups that fly in to their
// corners and then spiral inwards round the screen without end.
class CutChicken : public platform::Behaviour<CutChicken> {
public:
    static constexpr int kMembers = 40;
    static constexpr int kPathPoints = 30;

    platform::Ref<platform::GameObject> enemy_pre;    // scene
    platform::Ref<platform::GameObject> group_enemy;  // scene
    float Ratio = 0.5625f;
    int axis_symmetry = 0;  // scene: 0, 1 or 2
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    std::array<platform::Ref<platform::Transform>, 10> enemy0, enemy1, enemy2, enemy3;

    void OnFirstFrame() override;

    // Corner group g's spiral (empty for an `axis_symmetry` outside 0..2).
    std::vector<platform::Vector3> Spiral(int g) const;
    // Corner group g's signs.
    static platform::Vector3 Corner(int g);
};
