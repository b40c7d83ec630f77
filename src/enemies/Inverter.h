#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// A formation script: thirty-six members on a 6 × 6 grid whose cells, by the parity of their
// column and row, swing (type 0), circle (type 1) or step three times (type 2).
class Inverter : public platform::Behaviour<Inverter> {
public:
    static constexpr int kSide = 6;

    platform::Ref<platform::GameObject> Group;  // scene
    std::array<platform::Ref<platform::Transform>, 100> enemy;
    std::array<std::array<platform::Ref<platform::Transform>, kSide>, kSide> ENEMY;
    int type = 0;  // scene

    void OnActivate() override;

private:
    platform::Routine Steps();
};
