#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 20: groups 0 to 3 one after another, each crossing through one point into
// two of eight columns: five members from the upper left, five from the lower right.
class Type20 : public NumberedKind<Type20, 20> {
public:
    static constexpr int kGroupsUsed = 4;
    static constexpr int kPerGroup = 10;
    static constexpr float kSettle = 7.0f;

    float time_move = 2.0f;
    std::array<float, 5> y{};
    std::array<platform::Vector3, 5> idle_left{};
    std::array<platform::Vector3, 5> idle_right{};
    std::array<platform::Ref<platform::GameObject>, kGroupsUsed> group;
    // Seconds between two groups' entries; set with the template.
    float time_wait = 1.0f;
    platform::Vector3 mid{0.0f, 2.1f, 0.0f};
    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void SetVector();
    void Set_IDLE();
    void Turn(int group, float hoanhdotrai);
    platform::Routine run(float time);
};
