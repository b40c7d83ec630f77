#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Storage of a rhombus formation that templates may carry; it moves nothing.
class rhombus : public platform::Behaviour<rhombus> {
public:
    std::array<platform::Ref<platform::Transform>, 24> enemy;
    std::array<platform::Ref<platform::Transform>, 6> enemy0, enemy1;
    std::array<platform::Ref<platform::Transform>, 12> enemy2;
};
