#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 6: groups 0 and 1 on mirrored endless loops, group 1 from the left at once,
// group 0 from the right a second later; it never hands over and skips the base's creation.
class Type6 : public NumberedKind<Type6, 6> {
public:
    static constexpr int kTable = 40;
    static const std::array<platform::Vector3, 12> kPath;

    int k1 = 0;
    int k2 = 0;
    std::array<platform::Ref<platform::Transform>, kTable> hazards;
    std::array<platform::Ref<platform::Transform>, kTable> hazards2;
    std::array<platform::Ref<platform::GameObject>, 2> group;
    std::vector<platform::Vector3> waypoints;   // group 0's path, scaled anew each activation
    std::vector<platform::Vector3> waypoints2;  // the same mirrored, for group 1
    float tile = 1.0f;
    float TIME = 0.0f;

    void MakeRoom() override;
    void OnCreate() override;
    void OnActivate() override;

private:
    platform::Routine Bay1();
    void Bay2();
};
