#pragma once

#include <array>

#include "enemies/LV1_W1_ALL.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// The 7 x 5 grid of kind 2 with a faster entrance from the sides, then always the sway. No
// number selects it: it flies only where a template carries it, and of the builders' values it
// uses just the run time the object holds.
class Type2_1 : public platform::Behaviour<Type2_1, LV1_W1_ALL> {
public:
    static constexpr int kRight = 20;
    static constexpr int kLeft = 15;
    static constexpr float kSettle = 10.0f;

    // [0] the right block's group (groupenemy 0), [1] the left block's (groupenemy 1).
    std::array<platform::Ref<platform::GameObject>, 2> group;
    float tile = 1.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    platform::Routine Turn1();
    platform::Routine Turn2();
    // Member m of a block's column, which stands at x.
    void ToColumn(platform::Transform* m, int r, float x) const;
};
