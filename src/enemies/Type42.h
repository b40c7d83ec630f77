#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

// Formation kind 42: six members each of groups 0 and 1 loop down on mirrored paths into two
// blocks at the sides, eleven of group 2 fall to the centre and burst into a cross, and five
// of group 3 drop into a row at the top that opens from the middle; then the option.
class Type42 : public NumberedKind<Type42, 42> {
public:
    static constexpr float kSettle = 10.0f;
    // Group 0's path and cells, group 2's cross; unscaled, never changed.
    static const std::array<platform::Vector3, 7> line1;
    static const std::array<platform::Vector3, 6> viri1;
    static const std::array<platform::Vector3, 11> vitri3;

    std::array<platform::Ref<platform::GameObject>, 4> listgroup1;
    float tile = 1.0f;
    std::array<platform::Ref<platform::Transform>, 6> enemyGroup1, enemyGroup2;
    std::array<platform::Ref<platform::Transform>, 11> enemyGroup3;
    std::array<platform::Ref<platform::Transform>, 5> enemyGroup4;
    std::array<platform::Vector3, 7> line2{};
    std::array<platform::Vector3, 6> vitri2{};
    int TimeRun = 5;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Set_IDLE();
    platform::Routine Instiate_Enemy();
    void IdleGroup1();
    void MoveGroup1_Step1();
    void MoveGroup1_Step2();
    platform::Routine MoveGroup3();
    platform::Routine MoveGroup4();
    void MoveOver(size_t slot, platform::Transform& m, platform::Tween earlier, const platform::Vector3& cell,
                  float seconds, float delay);

    struct Over {
        platform::Tween earlier;
        platform::Ref<platform::Transform> who;
        platform::Vector3 cell;
    };
    std::array<Over, 5> overs_;  // group 3's drops, one a member
};
