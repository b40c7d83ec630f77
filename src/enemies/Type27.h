#pragma once

#include <array>
#include <span>
#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Easing.h"

// Formation kind 27: five columns of group 0 on four long looping paths, one sub-group every
// 4 s.
class Type27 : public NumberedKind<Type27, 27> {
public:
    using SubGroup = std::array<platform::Ref<platform::Transform>, 5>;
    // Members it flies; further ones stay where the spawner put them.
    static constexpr int kMembers = 25;
    static constexpr float kSettle = 24.0f;

    platform::Ref<platform::GameObject> group;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    // enemy0 .. enemy4: sub-group k holds members 5k .. 5k + 4.
    std::array<SubGroup, 5> enemyk;

    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    // The flight's kept point list (its longest table), made with the level.
    void MakeRoom() override;
    void OnActivate() override;

private:
    void Tachnhom();
    void Set_IDLE();
    platform::Routine thuchien();
    void Nhom1(const SubGroup& enemy, int c);
    void Nhom2(const SubGroup& enemy);
    void Nhom3(const SubGroup& enemy);
    void Nhom4(const SubGroup& enemy);
    // Member i of the sub-group flies the points (times the screen factor) over T + 5 s,
    // 0.1·i s after the sub-group, with the ease given.
    void Fly(const SubGroup& five, int i, std::span<const platform::Vector3> points, platform::Ease ease);

    static constexpr size_t kLongestPath = 13;
    std::vector<platform::Vector3> path_;  // the scaled points of the flight being started
};
