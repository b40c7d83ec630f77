#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {

// Developer drawing in the world: a line shown in the next drawn frame.
class Debug {
public:
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white());
};

}  // namespace platform
