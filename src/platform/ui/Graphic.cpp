/*
 * Registers a graphic with the RectTransform on its object while it is active, and tests pointer
 * hits against that rectangle.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::rectTransform() const {
    if (!rect_) rect_ = RectTransform::Of(gameObject());
    return *rect_;
}

void Graphic::OnActivate() {
    rectTransform().AddGraphic(this);
}

void Graphic::OnDeactivate() {
    // Uses rect_ directly, because rectTransform() could add a missing component during
    // deactivation.
    if (rect_) rect_->RemoveGraphic(this);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return raycastTarget && rectTransform().Contains(screenPoint);
}

Color Graphic::FinalColor(const Color& base, const UiDrawContext& context) const {
    Color c = base * tint_;
    c.a *= context.alpha;
    return c;
}

}  // namespace platform
