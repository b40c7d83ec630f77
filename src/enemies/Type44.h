#pragma once

#include <array>
#include <span>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 44: twenty-eight members of group 0 in seven sub-groups, one column after
// another, along arcs from the left edge into a figure of seven columns; then the option.
class Type44 : public NumberedKind<Type44, 44> {
public:
    using Members = std::span<const platform::Ref<platform::Transform>>;
    static constexpr int kMembers = 28;
    static constexpr float kSettle = 8.0f;

    platform::Ref<platform::GameObject> group;
    float tile = 1.0f;
    float time_move = 2.0f;
    float wait = 0.2f;
    std::array<platform::Vector3, 5> idle{};
    int ss = 1;

    void OnCreate() override;
    void OnActivate() override;

private:
    platform::Routine Tachnhom();
    void SetIDLE();
    void Turn1(Members enemy, float j, bool a);
    void Turn2(Members enemy, float j, bool a);
    void Turn3(Members enemy, float j, bool a);
    // Member i of a sub-group flies from (−3.2, v) along an arc into (j, y), all × f.
    void Fly(platform::Transform& m, int i, float j, float y, float v, bool a);
};
