/*
 * Holds a colour either as floats or as bytes and converts implicitly between the two. The float
 * form carries the arithmetic and blending, while the byte form only stores and compares. Going to
 * bytes clamps and rounds, so values outside 0 to 1 are lost there; going back divides by 255.
 */
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/math/Mathf.h"

namespace platform {

struct Color32;

// Linear RGBA in [0, 1].
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Only declared here because Color32 is still incomplete; the body follows once both structs
    // are defined.
    constexpr Color(const Color32& c);

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    static Color Lerp(const Color& a, const Color& b, float t) {
        // Holding t within 0 to 1 keeps the blend between the two ends. Alpha is blended like the
        // other channels, without premultiplying.
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Arithmetic applies to alpha too and does not clamp, so sums can pass 1 and differences can
    // drop below 0. Adding two opaque colours gives an alpha of 2.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color& o) const {
        // The tolerance absorbs rounding in float channels. It is far finer than a byte step of
        // about 0.0039, so neighbouring byte colours stay distinct after conversion.
        auto near = [](float p, float q) { return Mathf::Abs(p - q) < 1e-5f; };
        return near(r, o.r) && near(g, o.g) && near(b, o.b) && near(a, o.a);
    }
    bool operator!=(const Color& o) const { return !(*this == o); }

    friend std::ostream& operator<<(std::ostream& os, const Color& c) {
        return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
    }
};

// RGBA in bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color32(const Color& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    static constexpr uint8_t ToByte(float v) {
        float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        // Adding 0.5 before the truncating cast rounds to the nearest byte: 0.5 gives 127.5, then
        // 128. The clamp above keeps the result within 0 to 255.
        return static_cast<uint8_t>(c * 255.0f + 0.5f);
    }
    constexpr bool operator==(const Color32& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color32& o) const { return !(*this == o); }
};

constexpr Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

}  // namespace platform
