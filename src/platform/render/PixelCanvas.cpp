/*
 * Rasterises simple shapes into a byte image by testing sample points against each shape. The
 * ellipse, ring, rounded rectangle and polygon methods hand Fill a bounding box and an inside
 * test; Fill turns sample hits into coverage, and Blend composites the colour. Gradient and glow
 * compute their own value per pixel and call Blend directly. Later calls paint over earlier ones,
 * so call order is layer order.
 */
#include "platform/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Sizes below 1 are raised to 1, so there is always a pixel to write. The zeroed buffer starts
// fully transparent.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Color PixelCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color(Color32(p[0], p[1], p[2], p[3]));
}

// Source-over blending with colour stored unmultiplied by alpha, hence the division by the
// resulting alpha. White at 0.5 over an empty pixel stays white with alpha 0.5, rather than
// turning grey. Coordinates are not checked: callers clamp them, and y counts rows from the top.
void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0.0f) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    float da = p[3] / 255.0f;
    float oa = a + da * (1.0f - a);
    auto mix = [&](uint8_t dst, float src) {
        float d = dst / 255.0f;
        float v = oa > 0.0f ? (src * a + d * da * (1.0f - a)) / oa : 0.0f;
        return Color32::ToByte(v);
    };
    p[0] = mix(p[0], c.r);
    p[1] = mix(p[1], c.g);
    p[2] = mix(p[2], c.b);
    p[3] = Color32::ToByte(oa);
}

template <class Inside>
void PixelCanvas::Fill(Vector2 min, Vector2 max, Color c, Inside inside) {
    // The box is widened by a pixel on each side against rounding, then clamped to the image. At
    // width 100, a span from 0.25 to 0.5 scans columns 24 to 51; the inside test discards the
    // surplus.
    int x0 = std::clamp(static_cast<int>(std::floor(min.x * width_)) - 1, 0, width_ - 1);
    int x1 = std::clamp(static_cast<int>(std::ceil(max.x * width_)) + 1, 0, width_ - 1);
    int y0 = std::clamp(static_cast<int>(std::floor(min.y * height_)) - 1, 0, height_ - 1);
    int y1 = std::clamp(static_cast<int>(std::ceil(max.y * height_)) + 1, 0, height_ - 1);
    static constexpr float kSub[2] = {0.25f, 0.75f};
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            int hits = 0;
            for (float sy : kSub) {
                for (float sx : kSub) {
                    Vector2 p{(px + sx) / width_, (py + sy) / height_};
                    if (inside(p)) ++hits;
                }
            }
            // Rows are stored from the top; shapes are given with y up.
            if (hits) Blend(px, height_ - 1 - py, c, hits / 4.0f);
        }
    }
}

void PixelCanvas::FillEllipse(Vector2 center, Vector2 r, Color c) {
    if (r.x <= 0 || r.y <= 0) return;
    Fill(center - r, center + r, c, [&](Vector2 p) {
        float dx = (p.x - center.x) / r.x, dy = (p.y - center.y) / r.y;
        return dx * dx + dy * dy <= 1.0f;
    });
}

void PixelCanvas::FillRing(Vector2 center, Vector2 r, float thickness, Color c) {
    if (r.x <= 0 || r.y <= 0) return;
    // Thickness is taken off each radius in that axis's own units. Once either inner radius
    // reaches zero there is no hole, and the test fills the whole ellipse.
    Vector2 inner{std::max(0.0f, r.x - thickness), std::max(0.0f, r.y - thickness)};
    Fill(center - r, center + r, c, [&](Vector2 p) {
        float dx = (p.x - center.x) / r.x, dy = (p.y - center.y) / r.y;
        if (dx * dx + dy * dy > 1.0f) return false;
        if (inner.x <= 0 || inner.y <= 0) return true;
        float ix = (p.x - center.x) / inner.x, iy = (p.y - center.y) / inner.y;
        return ix * ix + iy * iy > 1.0f;
    });
}

void PixelCanvas::FillRoundRect(Vector2 mn, Vector2 mx, float radius, Color c) {
    float rx = std::min(radius, (mx.x - mn.x) * 0.5f);
    // The radius is a fraction of the width, rescaled here so corners are round in pixels: on 320
    // x 120, 0.08 is 25.6 pixels both ways. Each axis is capped at half the side.
    float ry = std::min(radius * width_ / static_cast<float>(height_), (mx.y - mn.y) * 0.5f);
    Fill(mn, mx, c, [&](Vector2 p) {
        if (p.x < mn.x || p.x > mx.x || p.y < mn.y || p.y > mx.y) return false;
        // Clamping finds the nearest point of the inner rectangle. Along straight edges the offset
        // is zero in one axis, so the ellipse test only cuts the corners.
        float cx = std::clamp(p.x, mn.x + rx, mx.x - rx);
        float cy = std::clamp(p.y, mn.y + ry, mx.y - ry);
        if (rx <= 0 || ry <= 0) return true;
        float dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    });
}

void PixelCanvas::FillPolygon(const std::vector<Vector2>& pts, Color c) {
    if (pts.size() < 3) return;
    Vector2 mn = pts[0], mx = pts[0];
    for (const auto& p : pts) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    Fill(mn, mx, c, [&](Vector2 p) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vector2& a = pts[i];
            const Vector2& b = pts[j];
            // Counts edges crossed by a ray going right. The first comparison drops horizontal
            // edges, so the division never meets a zero height, and a vertex shared by two edges
            // is not counted twice.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
        return in;
    });
}

void PixelCanvas::FillVerticalGradient(Color bottom, Color top) {
    for (int py = 0; py < height_; ++py) {
        Color c = Color::Lerp(top, bottom, (py + 0.5f) / height_);
        for (int px = 0; px < width_; ++px) Blend(px, py, c, 1.0f);
    }
}

void PixelCanvas::FillGlow(Vector2 center, float radius, Color c) {
    if (radius <= 0) return;
    float ry = radius * width_ / static_cast<float>(height_);
    int x0 = std::max(0, static_cast<int>((center.x - radius) * width_));
    int x1 = std::min(width_ - 1, static_cast<int>((center.x + radius) * width_));
    int y0 = std::max(0, static_cast<int>((center.y - ry) * height_));
    int y1 = std::min(height_ - 1, static_cast<int>((center.y + ry) * height_));
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            float dx = ((px + 0.5f) / width_ - center.x) / radius;
            float dy = ((py + 0.5f) / height_ - center.y) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            // One sample per pixel is enough because the strength falls smoothly to zero at the
            // rim; halfway out it is 0.25.
            if (d < 1.0f) Blend(px, height_ - 1 - py, c, (1.0f - d) * (1.0f - d));
        }
    }
}

}  // namespace platform
