#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 39: exactly 35 members of group 0 glide from a stack at the left into a
// figure of seven columns and six rows; it hands over only when the wave fires single shots.
class Type39 : public NumberedKind<Type39, 39> {
public:
    static constexpr int kTable = 40;
    static constexpr int kMembers = 35;
    static constexpr float kSettle = 5.0f;

    std::array<platform::Ref<platform::GameObject>, 1> group1;
    float tile = 1.0f;
    float TIME = 0.0f;
    float timespace = 4.0f;
    int sl = 0;
    std::array<platform::Ref<platform::Transform>, kTable> hazards;

    // Member j's cell, before f.
    static platform::Vector3 Cell(int j);

    void OnCreate() override;
    void OnActivate() override;

private:
    void nhom3();
};
