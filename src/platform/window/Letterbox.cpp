/*
 * Fits the logical screen into a window at one scale and maps window points back, flipping y.
 */
#include "platform/window/Letterbox.h"

#include <algorithm>

namespace platform {

Letterbox Letterbox::Fit(int ww, int wh, int lw, int lh) {
    Letterbox b;
    b.logicalWidth = std::max(1, lw);
    b.logicalHeight = std::max(1, lh);
    // The smaller ratio keeps the whole screen visible: 1080 x 1920 in a 1000 x 1000 window gives
    // 0.52, so 562.5 x 1000 with x at 218.75.
    float s = std::min(std::max(1, ww) / static_cast<float>(b.logicalWidth),
                       std::max(1, wh) / static_cast<float>(b.logicalHeight));
    b.width = b.logicalWidth * s;
    b.height = b.logicalHeight * s;
    b.x = (std::max(1, ww) - b.width) * 0.5f;
    b.y = (std::max(1, wh) - b.height) * 0.5f;
    return b;
}

Vector2 Letterbox::ToLogical(float wx, float wy) const {
    float s = scale();
    float lx = (wx - x) / s;
    float ly = logicalHeight - (wy - y) / s;
    return {std::clamp(lx, 0.0f, static_cast<float>(logicalWidth)),
            std::clamp(ly, 0.0f, static_cast<float>(logicalHeight))};
}

}  // namespace platform
