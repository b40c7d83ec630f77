#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A formation script on the members of the controller's group 0 with a periodic random move;
// the move runs only while `Begin` is set, and nothing in the game sets it.
class TypeBoss1 : public platform::Behaviour<TypeBoss1> {
public:
    static constexpr int kSlots = 30;

    std::array<platform::Ref<platform::Transform>, kSlots> hazards;
    platform::Ref<platform::GameObject> group1;
    int g = 0;
    float timesstart = 2.0f;
    float tile = 1.0f;
    float count = 0.0f;
    bool Begin = false;

    void OnCreate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    // Every member of group 0 (30 at most) moves to a random place; only with the wave's spawner.
    void MoveStep();

private:
    // Each move's start fires nothing.
    static void Fire() {}
};
