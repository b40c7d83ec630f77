#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One VIP banner: two captions that cross each other over a flash of light. The first text of
// each caption moves; the others only carry the same words.
struct EachEffectVip {
    std::vector<platform::Ref<platform::Text>> TextUp;
    std::vector<platform::Ref<platform::Text>> TextDown;
    platform::Ref<platform::Image> Bgr_effect;
    platform::Ref<platform::Image> Image2;  // optional second flash
    platform::Vector3 PositionUp;
    platform::Vector3 PositionDown;
};
