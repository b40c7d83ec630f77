#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

class GameObject;

// Where an item's coordinates live: world units seen by the camera, or screen pixels
// (origin bottom-left) for UI.
enum class DrawSpace : uint8_t { World, Screen };

enum class DrawKind : uint8_t { Sprite, Text, Line, Particle };

enum class TextAlign : uint8_t {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A coloured stretch of a text (rich-text colour tags split a text into runs).
struct TextRun {
    std::string text;
    Color color;
};

// One thing on screen, as backends draw it and tests inspect it.
struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    DrawSpace space = DrawSpace::World;
    // Order: world before screen; then sorting layer, order in layer, then emission order.
    int sortingLayer = 0;
    int order = 0;
    uint64_t seq = 0;  // set by the list

    // A quad: sprites, images, panels, particles, and the box of a text.
    std::string sprite;  // procedural art by name (a PNG of that name replaces it)
    Color color = Color::white();
    Vector2 center;
    float z = 0.0f;  // world depth, for cameras that are tilted
    Vector2 size;
    float rotation = 0.0f;  // degrees, counter-clockwise
    bool flipX = false;
    bool flipY = false;
    float fill = 1.0f;      // fill amount of images, 0..1
    int fillMethod = 0;     // 0 none, 1 horizontal, 2 vertical, 3 radial

    // Text.
    std::vector<TextRun> runs;
    float fontSize = 0.0f;
    TextAlign align = TextAlign::MiddleCenter;
    bool italic = false;
    bool bold = false;
    bool outline = false;
    Color outlineColor = Color::black();

    // Lines and trails: points in the item's space, widths at both ends.
    std::vector<Vector2> points;
    float widthStart = 0.1f;
    float widthEnd = 0.1f;
    Color colorEnd = Color::white();  // lines blend from `color` to this
    // The material's texture placement along a line (offset and tiling).
    Vector2 textureOffset;
    Vector2 textureScale{1.0f, 1.0f};

    // The object that drew it, for tests and hit-testing.
    Ref<GameObject> source;

    std::string text() const {
        std::string s;
        for (const auto& r : runs) s += r.text;
        return s;
    }
};

}  // namespace platform
