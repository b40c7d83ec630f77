#pragma once

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

// Draws a sprite at its object's place, turned by the object's z rotation and sized by the
// sprite's pixels per unit times the object's scale. Nothing is drawn without a sprite.
class SpriteRenderer final : public Behaviour<SpriteRenderer, Renderer> {
public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    SpriteRenderer() = default;
    explicit SpriteRenderer(const std::string& spriteName) : sprite(Sprite::Named(spriteName)) {}

    void SetSprite(const std::string& name) { sprite = Sprite::Named(name); }
    // World-space size of what is drawn.
    Vector2 worldSize() const;

    void EmitDrawItems(DrawList& list) override;
};

}  // namespace platform
