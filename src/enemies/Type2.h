#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 2: two blocks sweep in from the lower corners into one 7 x 5 grid, then the
// wave's option; option -1 pulses 34 members through the grid's centre for ever, option 5
// leaves the grid standing.
class Type2 : public NumberedKind<Type2, 2> {
public:
    static constexpr int kLeft = 15;
    static constexpr int kSets = 17;
    // Seconds before the option starts; the right block is complete at 7.2 s.
    static constexpr float kSettle = 8.0f;

    // [0] the left block's group (groupenemy 1), [1] the right block's (groupenemy 0).
    std::array<platform::Ref<platform::GameObject>, 2> group;
    float timespace = 2.0f;
    float tile = 1.0f;
    std::array<platform::Ref<platform::Transform>, kLeft> hazards;
    std::vector<platform::Ref<platform::Transform>> hazards2 = std::vector<platform::Ref<platform::Transform>>(20);
    std::array<platform::Vector3, kSets> idleHazards{};
    std::array<platform::Vector3, kSets> idlehazards2{};
    std::array<platform::Ref<platform::Transform>, kSets> NewGroup1;
    std::array<platform::Ref<platform::Transform>, kSets> NewGroup2;

    // The grid place of member m of the left or the right block.
    static platform::Vector3 LeftCell(int m, float t);
    static platform::Vector3 RightCell(int m, float t);

    void OnCreate() override;
    void OnActivate() override;

private:
    platform::Routine Turn1();
    platform::Routine Turn2();
    platform::Routine Option1();
    void Pulse(std::array<platform::Ref<platform::Transform>, kSets>& set, std::array<platform::Vector3, kSets>& idle,
               const platform::Vector3& centre);
};
