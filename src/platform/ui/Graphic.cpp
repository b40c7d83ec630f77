#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Graphic::Raycast(Vector2 screenPoint) const {
    return raycastTarget && rectTransform().Contains(screenPoint);
}

Color Graphic::FinalColor(const Color& base, const UiDrawContext& context) const {
    Color c = base * tint_;
    c.a *= context.alpha;
    return c;
}

}  // namespace platform
