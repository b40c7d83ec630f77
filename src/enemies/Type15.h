#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 15: two groups wait in rows at the sides and cross over into a block of
// eight columns.
class Type15 : public NumberedKind<Type15, 15> {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;
    static constexpr float kSettle = 6.0f;

    float timeRun1 = 3.0f;
    std::array<platform::Ref<platform::GameObject>, 2> group;
    std::array<std::array<platform::Ref<platform::Transform>, kRows>, kColumns> hazards3;
    std::array<std::array<platform::Ref<platform::Transform>, kRows>, kColumns> hazards4;
    std::array<platform::Vector3, kRows> idle_right{};
    std::array<platform::Vector3, kRows> idle_left{};
    platform::Vector3 axis_unit_y{};  // the row step, scaled at creation
    float tile = 1.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Move1();
};
