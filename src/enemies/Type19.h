#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 19: two pairs of groups on looping entry paths into the outer columns, then a
// crossing middle pair; the same timings whatever the wave's time value.
class Type19 : public NumberedKind<Type19, 19> {
public:
    static constexpr int kSlots = 5;
    static constexpr float kSettle = 11.0f;
    using Slots = std::array<platform::Vector3, kSlots>;
    using Way = std::array<platform::Vector3, 8>;

    Slots left3{}, left2{}, left1{}, right1{}, right2{}, right3{};
    std::array<platform::Ref<platform::GameObject>, 5> group;
    float time_turn1 = 3.0f;
    Way waypoint1_left{}, waypoint2_left{};    // scaled once at creation
    Way waypoint1_right{}, waypoint2_right{};  // mirrored each activation
    float tile = 1.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Set_IDLE();
    void Turn1(int g, const Slots& slots, const Way& path);
    platform::Routine Turn2();
    platform::Routine Turn3();
};
