#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// A mover script: one object flies to a start point and then loops a six-point path for ever.
class MoveOneTimeToEndLess : public platform::Behaviour<MoveOneTimeToEndLess> {
public:
    platform::Ref<platform::GameObject> Enemy;  // scene
    std::array<platform::Vector3, 6> go = {
        {{5, 3, 4}, {1, 2, 0}, {2, 1, 0}, {1, 3, 0}, {2.2f, 3, 0}, {-2, 2, 0}}};

    void OnActivate() override;
};
