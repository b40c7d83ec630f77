#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 24: six sub-groups of five of group 0 fanning out from two side points, two
// at a time, into six columns; it hands over only when the wave neither dives nor fires volleys.
class Type24 : public NumberedKind<Type24, 24> {
public:
    using SubGroup = std::array<platform::Ref<platform::Transform>, 5>;
    static constexpr int kMembers = 30;
    static constexpr float kSettle = 3.0f;
    static constexpr float kWait = 0.2f;

    platform::Ref<platform::GameObject> group;
    float time_move = 2.0f;
    float wait = kWait;
    platform::Vector3 begin{};
    float TIME = 0.0f;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    // enemy0 .. enemy5: sub-group k holds members 5k .. 5k + 4.
    std::array<SubGroup, 6> enemyk;
    float tile = 1.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Tach();
    void Set_IDLE();
    void Turn1(const SubGroup& enemyx, float hoanhdo, int a);
    platform::Routine Tachnhom();
};
