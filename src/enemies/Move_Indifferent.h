#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A mover script: every `fireRate` s each member of a group jumps to a random place.
class Move_Indifferent : public platform::Behaviour<Move_Indifferent> {
public:
    platform::Ref<platform::GameObject> Group;  // scene
    float CountDown2 = 0.0f;
    float fireRate = 2.0f;  // scene

    void OnFrame() override;
};
