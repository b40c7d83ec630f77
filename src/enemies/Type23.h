#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 23: seven sub-groups of five of group 0 arcing in from the left edge, one
// every 0.2 s, into seven columns.
class Type23 : public NumberedKind<Type23, 23> {
public:
    using SubGroup = std::array<platform::Ref<platform::Transform>, 5>;
    static constexpr int kMembers = 35;
    static constexpr float kSettle = 4.0f;
    static constexpr float kWait = 0.2f;

    platform::Ref<platform::GameObject> group;
    float time_move = 2.0f;
    float wait = kWait;
    int ss = 1;
    std::array<platform::Vector3, 5> idle{};
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    // enemy0 .. enemy6: sub-group k holds members 5k .. 5k + 4.
    std::array<SubGroup, 7> enemyk;
    float tile = 1.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Tach();
    void Set_IDLE();
    void Turn1(const SubGroup& enemy, float j, int a);
    platform::Routine Tachnhom();
};
