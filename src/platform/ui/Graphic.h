#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

class DrawList;
class RectTransform;

// What a canvas hands each graphic it draws.
struct UiDrawContext {
    int sortingOrder = 0;
    float alpha = 1.0f;  // the product of the canvas groups above
};

// A visible UI element on a canvas: an image or a text. It draws in hierarchy order
// (later siblings on top) and, as a raycast target, catches pointers over its rectangle.
class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& o) : Component(o), raycastTarget(o.raycastTarget), color_(o.color_) {}

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The colour a selectable lays over the graphic (its tint transition); not the colour itself.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }

    virtual void Emit(DrawList& list, const UiDrawContext& context) = 0;
    void OnActivate() override;
    void OnDeactivate() override;
    // Whether a screen point hits this graphic.
    virtual bool Raycast(Vector2 screenPoint) const;

protected:
    explicit Graphic(Color c) : color_(c) {}
    // Colour times tint times the groups' alpha.
    Color FinalColor(const Color& base, const UiDrawContext& context) const;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    mutable Ref<RectTransform> rect_;
};

}  // namespace platform
