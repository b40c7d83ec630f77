#pragma once

#include <array>
#include <vector>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 35: group 0 comes in from the left into a pyramid of 15 and group 1 from the
// right onto a ring of 18 around it; with option 0 the ring then turns for the rest of the
// wave. Its own frame step replaces the base's, so the main group never sways and the
// options' dives never start.
class Type35 : public NumberedKind<Type35, 35> {
public:
    static constexpr int kPyramid = 15;
    static constexpr int kRing = 18;
    static constexpr float kSettle = 5.0f;
    // Degrees the ring turns a frame, clockwise on screen.
    static constexpr float kTurnPerFrame = 0.5f;

    std::array<platform::Ref<platform::GameObject>, 2> group;
    platform::Vector3 NewVT{0.0f, 1.3f, 0.0f};
    std::vector<platform::Vector3> waypoints;
    std::vector<platform::Vector3> waypoints2;
    float TIME = 0.0f;
    bool isxoay = false;

    Type35();
    void OnCreate() override;
    void MakeRoom() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

private:
    void Move();
    platform::Routine wait();
    void Xoay();
};
