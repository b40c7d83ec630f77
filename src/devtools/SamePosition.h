#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// A test: the enemy mirrors the player through the origin in x and y.
class SamePosition : public platform::Behaviour<SamePosition> {
public:
    platform::Ref<platform::GameObject> Player, Enemy;
    platform::Vector3 position;

    void OnFrame() override;
    void Up();
    void Down();
};
