#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 11: exactly 35 members of group 0 slide in from a stack at the left into a
// 7 x 5 grid; it hands over only when the wave fires single shots.
class Type11 : public NumberedKind<Type11, 11> {
public:
    static constexpr int kTable = 40;
    static constexpr int kMembers = 35;
    static constexpr float kSettle = 5.0f;

    float timespace = 4.0f;
    int sl = 0;
    std::array<platform::Ref<platform::Transform>, kTable> hazards;
    platform::Ref<platform::GameObject> group1;
    float tile = 1.0f;
    float TIME = 0.0f;

    // Member j's cell, before f.
    static platform::Vector3 Cell(int j);

    void OnCreate() override;
    void OnActivate() override;

private:
    void nhom3();
};
