/*
 * Describes a rectangle by corner and size, deriving its far edges on demand so that moving x or y
 * moves the whole area.
 */
#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// Axis-aligned rectangle by its lower-left corner and size.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 pos, Vector2 size) : x(pos.x), y(pos.y), width(size.x), height(size.y) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) {
        // Takes two corners and stores the difference: (1, 2) to (4, 6) gives width 3 and height
        // 4. Corners in the wrong order give a negative size, which contains no point.
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool Contains(Vector2 p) const {
        // Lower edges count as inside and upper edges do not, so a point on the border of two
        // adjoining rectangles belongs to just one.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons mean that rectangles sharing only an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

}  // namespace platform
