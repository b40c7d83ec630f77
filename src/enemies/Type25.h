#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// Formation kind 25: five rows of group 0, one a second, each dropping in as a column and
// opening out sideways.
class Type25 : public NumberedKind<Type25, 25> {
public:
    using SubGroup = std::array<platform::Ref<platform::Transform>, 5>;
    static constexpr int kMembers = 25;
    static constexpr float kSettle = 6.0f;

    platform::Ref<platform::GameObject> group;
    std::array<platform::Ref<platform::Transform>, kMembers> enemy;
    // enemy0 .. enemy4: sub-group k holds members 5k .. 5k + 4.
    std::array<SubGroup, 5> enemyk;
    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Tachnhom();
    void Set_IDLE();
    platform::Routine tong();
    platform::Routine Turn(SubGroup enemyk, float tungdo);
};
