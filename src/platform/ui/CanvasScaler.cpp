/*
 * Computes the factor from layout units to pixels, either fixed or from the screen size.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/math/Mathf.h"

namespace platform {

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // A 2160 by 1920 screen against 1080 by 1920 gives logs 1 and 0; a blend of 0.5 yields 2^0.5,
    // about 1.41.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

float CanvasScaler::resultingScale() const {
    return ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

}  // namespace platform
