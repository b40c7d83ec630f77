#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

// An RGBA image that procedural art paints into. Shapes take coordinates in [0, 1] across
// the image with y up, and are blended over what is there with 2 x 2 antialiasing.
class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Bytes in R, G, B, A order, rows from the top.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>&& TakePixels() { return std::move(pixels_); }
    Color At(int x, int y) const;  // y from the top

    void FillEllipse(Vector2 center, Vector2 radii, Color c);
    void FillRing(Vector2 center, Vector2 radii, float thickness, Color c);
    void FillRoundRect(Vector2 min, Vector2 max, float radius, Color c);
    // A convex or concave polygon, even-odd rule.
    void FillPolygon(const std::vector<Vector2>& points, Color c);
    void FillVerticalGradient(Color bottom, Color top);
    // A soft round glow that fades out towards its edge.
    void FillGlow(Vector2 center, float radius, Color c);

private:
    template <class Inside>
    void Fill(Vector2 min, Vector2 max, Color c, Inside inside);
    void Blend(int x, int y, Color c, float coverage);

    int width_, height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace platform
