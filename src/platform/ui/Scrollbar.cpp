/*
 * Keeps a scrollbar's value and draws it by moving the handle's anchors. Pointer input and
 * SetValue pass through Set, which cleans the value, redraws on a change and notifies if asked.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace platform {

void Scrollbar::VisitRefs(RefVisitor& v) {
    Selectable::VisitRefs(v);
    v(handleRect);
}

void Scrollbar::SetValue(float v) { Set(v, true); }

void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    v = Mathf::Clamp01(v);
    // With 5 steps the stops are quarters, so 0.4 becomes 0.5.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
    if (!handleRect) return;
    int axis = vertical() ? 1 : 0;
    // The handle travels only the length it does not cover: value 0.5 and size 0.2 give anchors
    // 0.4 to 0.6.
    float start = value_ * (1.0f - size_);
    if (reversed()) start = 1.0f - start - size_;
    Vector2 lo = handleRect->anchorMin(), hi = handleRect->anchorMax();
    lo[axis] = start;
    hi[axis] = start + size_;
    handleRect->SetAnchors(lo, hi);
}

void Scrollbar::SetFromPointer(Vector2 p) {
    RectTransform& rt = RectTransform::Of(gameObject());
    Vector3 local = transform().InverseTransformPoint({p.x, p.y, 0});
    Rect r = rt.rect();
    int axis = vertical() ? 1 : 0;
    float span = (axis ? r.height : r.width) * (1.0f - size_);
    if (span <= 0) return;
    // Half a handle is taken off so that its centre goes to the pointer: on a bar 100 wide with
    // size 0.2, a press at 50 gives 40 of 80, or 0.5.
    float along = (axis ? local.y - r.y : local.x - r.x) - (axis ? r.height : r.width) * size_ * 0.5f;
    float t = Mathf::Clamp01(along / span);
    SetValue(reversed() ? 1.0f - t : t);
}

void Scrollbar::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Scrollbar::OnDrag(PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace platform
