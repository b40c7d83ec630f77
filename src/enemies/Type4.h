#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// Formation kind 4: group 0 as two snakes that sweep the screen from top to bottom without
// end; it never hands over.
class Type4 : public NumberedKind<Type4, 4> {
public:
    static constexpr int kTable = 40;
    static const std::array<platform::Vector3, 8> kPath;

    platform::Ref<platform::GameObject> group1;
    float tile = 1.0f;
    std::array<platform::Ref<platform::Transform>, kTable> hazards;
    int g = 0;
    std::array<platform::Vector3, 8> waypoints{};   // path 1, scaled once at creation
    std::array<platform::Vector3, 8> waypoints2{};  // path 2, rebuilt from path 1 each activation
    float timerun1 = 10.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Fly();
};
