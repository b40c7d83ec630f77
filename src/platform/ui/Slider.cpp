/*
 * Turns pointer positions and direct calls into one stored value, and moves the fill and handle
 * anchors to match. Every change goes through Set, and a finger notifies listeners just as
 * SetValue does.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace platform {

void Slider::VisitRefs(RefVisitor& v) {
    Selectable::VisitRefs(v);
    v(fillRect);
    v(handleRect);
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    // The limits may come in either order, so they are sorted before the clamp.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value still redraws, as the range or direction may have changed, but listeners
    // stay quiet; a listener that sets the same value back therefore does not loop.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = vertical() ? 1 : 0;
    if (fillRect) {
        Vector2 lo = fillRect->anchorMin(), hi = fillRect->anchorMax();
        // The fill grows from the end the slider starts at: at t = 0.25 it spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        lo[axis] = reversed() ? 1.0f - t : 0.0f;
        hi[axis] = reversed() ? 1.0f : t;
        fillRect->SetAnchors(lo, hi);
    }
    if (handleRect) {
        Vector2 lo = handleRect->anchorMin(), hi = handleRect->anchorMax();
        lo[axis] = hi[axis] = reversed() ? 1.0f - t : t;
        handleRect->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vector2 p) {
    RectTransform& rt = RectTransform::Of(gameObject());
    Vector3 local = transform().InverseTransformPoint({p.x, p.y, 0});
    Rect r = rt.rect();
    int axis = vertical() ? 1 : 0;
    float span = axis ? r.height : r.width;
    if (span <= 0) return;
    // With r.x = -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75.
    float t = Mathf::Clamp01(((axis ? local.y : local.x) - (axis ? r.y : r.x)) / span);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace platform
