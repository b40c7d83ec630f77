#pragma once

#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// Formation kind 31: each member of group 0 moves straight onto one of 43 dots that together
// draw a figure; it does nothing without the wave's spawner.
class Type31 : public NumberedKind<Type31, 31> {
public:
    static constexpr int kDots = 43;
    static constexpr float kSettle = 4.0f;

    platform::Ref<platform::GameObject> group;
    // The dots, times the screen factor once at creation; members past the last dot stay
    // where the spawner put them.
    std::vector<platform::Vector3> waypoints;
    float TIME = 0.0f;

    Type31();
    void OnCreate() override;
    void OnActivate() override;
};
