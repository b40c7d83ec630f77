#pragma once

#include <array>
#include <span>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 21: groups 0 to 3 on looping side paths into four columns, then group 4
// crossing into the two middle columns.
class Type21 : public NumberedKind<Type21, 21> {
public:
    static constexpr float kSettle = 10.0f;
    // Members of group 4 that fly; further ones stay parked.
    static constexpr int kGroup4 = 10;

    float time_move = 3.0f;
    std::array<platform::Ref<platform::GameObject>, kGroups> group;
    std::array<platform::Vector3, 8> waypoint1_left{};
    std::array<platform::Vector3, 8> waypoint2_left{};
    std::array<platform::Vector3, 8> waypoint1_right{};
    std::array<platform::Vector3, 8> waypoint2_right{};
    std::array<platform::Vector3, 11> waypoint3_left{};
    std::array<platform::Vector3, 11> waypoint3_right{};
    float tile = 1.0f;

    Type21();
    void OnCreate() override;
    void OnActivate() override;

private:
    void Setline();
    void Set_IDLE();
    void Turn1(int group, std::span<const platform::Vector3> way, float hoanhdo);
    void Turn2(int group, std::span<const platform::Vector3> way1, std::span<const platform::Vector3> way2,
               float hoanhdo1, float hoanhdo2);
    platform::Routine Total();
};
