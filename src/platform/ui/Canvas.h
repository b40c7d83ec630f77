#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/render/Drawable.h"

namespace platform {

class GameObject;
class Transform;

// A screen overlay of UI. The root canvas spans the screen: its object sits at the screen's
// centre scaled by its canvas scaler, so the world positions of its elements are screen
// pixels. While active it draws its elements in hierarchy order (later siblings on top)
// at its sorting order, and the event system hit-tests them. A canvas under another
// canvas draws as part of the outer one.
class Canvas final : public Behaviour<Canvas>, public Drawable {
public:
    Canvas() = default;
    Canvas(const Canvas& o) : Behaviour(o), sortingOrder(o.sortingOrder) {}

    int sortingOrder = 0;

    bool isRootCanvas() const;
    // Layout units to screen pixels: the canvas scaler's scale, or 1.
    float scaleFactor() const;
    // Puts the canvas over the screen and moves anchored elements after a resize.
    void UpdateLayout();
    // The top-most raycast target of this canvas under a screen point, or null.
    GameObject* Raycast(Vector2 screenPoint);

    void OnActivate() override;
    void OnDeactivate() override;
    void EmitDrawItems(DrawList& list) override;
    void KeepUpUndrawn() override { UpdateLayout(); }

private:
    bool registered_ = false;
};

}  // namespace platform
