#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

// How a line or trail is painted: a picture by name, a tint, and where its one texture
// sits along the line. Every texture property name ("MainTexture", "_MainTex") addresses
// that main texture.
struct Material {
    std::string name;
    Color color = Color::white();
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1.0f, 1.0f};

    Material() = default;
    explicit Material(std::string n, Color c = Color::white()) : name(std::move(n)), color(c) {}

    void SetTextureOffset(std::string_view /*property*/, Vector2 v) { mainTextureOffset = v; }
    void SetTextureScale(std::string_view /*property*/, Vector2 v) { mainTextureScale = v; }
    Vector2 GetTextureOffset(std::string_view /*property*/) const { return mainTextureOffset; }
    Vector2 GetTextureScale(std::string_view /*property*/) const { return mainTextureScale; }
};

}  // namespace platform
