#pragma once

#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/DrawItem.h"

namespace platform {

// Immediate-mode drawing over the screen, for developer overlays: call it from `OnOverlay`.
// Rectangles are in screen pixels from the top-left corner, y growing downwards.
class Gui {
public:
    static void Label(const Rect& area, std::string_view text, int fontSize, const Color& color,
                      TextAlign align = TextAlign::UpperLeft);
};

}  // namespace platform
