#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// The logical screen fitted whole into a window, centred, with bars on the sides that are
// too long. Window points have their origin top-left; logical points bottom-left.
struct Letterbox {
    int logicalWidth = 1080;
    int logicalHeight = 1920;
    float x = 0.0f, y = 0.0f;         // where the screen starts in the window
    float width = 1080.0f, height = 1920.0f;  // its size there

    static Letterbox Fit(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight);
    // A window point in logical pixels, clamped onto the screen.
    Vector2 ToLogical(float windowX, float windowY) const;
    float scale() const { return width / static_cast<float>(logicalWidth); }
};

}  // namespace platform
