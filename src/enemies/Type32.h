#pragma once

#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// Formation kind 32: each member of group 0 moves straight onto one of 43 dots of a second
// figure; without the wave's spawner it moves no one and still hands over.
class Type32 : public NumberedKind<Type32, 32> {
public:
    static constexpr int kDots = 43;
    static constexpr float kSettle = 5.0f;

    platform::Ref<platform::GameObject> group;
    // The dots, times the screen factor once at creation; members past the last dot stay
    // where the spawner put them.
    std::vector<platform::Vector3> waypoints;
    float TIME = 0.0f;

    Type32();
    void OnCreate() override;
    void OnActivate() override;
};
