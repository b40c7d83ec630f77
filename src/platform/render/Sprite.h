#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

// A picture by name with its pixel rectangle and how many pixels make one world unit.
// The name picks the procedural drawing, or the PNG of that name under the data folder.
struct Sprite {
    std::string name;
    Rect rect;                   // pixels
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};   // fraction of the rect

    // The sprite called `name`, sized like its PNG when one ships, else like its drawing.
    static Sprite Named(const std::string& name);

    explicit operator bool() const { return !name.empty(); }
    // Size in world units at scale 1.
    Vector2 worldSize() const {
        float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
        return {rect.width / ppu, rect.height / ppu};
    }
};

}  // namespace platform
