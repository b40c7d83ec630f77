#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// Formation kind 1: five rows that fly in from the sides, one group to a row, and then hand
// over to the wave's option when the wave fires single shots.
class Type1 : public NumberedKind<Type1, 1> {
public:
    // One row's entrance: its wait, side (+1 from the right, -1 from the left), flight time
    // and height (times the screen factor).
    struct Row {
        int group;
        float delay;
        int traiphai;
        float timerun;
        float y;
    };
    static const std::array<Row, kGroups> kRows;
    // Seconds the rows take to come into place; the option waits for them.
    static constexpr float kSettle = 15.0f;

    std::array<platform::Ref<platform::GameObject>, kGroups> group_enemy;
    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    void OnActivate() override;

    platform::Routine Group1(float delay, int group, int traiphai, float timerun, float y);
};
