#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// How a canvas turns its layout units into screen pixels. Scaling with the screen blends,
// in log space, between matching the reference width (0) and the reference height (1), so
// that a blend of 0.5 gives the geometric mean of the two scales.
class CanvasScaler final : public Behaviour<CanvasScaler> {
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // the scale of a constant pixel size

    float ScaleFor(Vector2 screenSize) const;
    // The scale on the current screen.
    float resultingScale() const;
};

}  // namespace platform
