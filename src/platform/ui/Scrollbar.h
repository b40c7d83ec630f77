/*
 * Declares a draggable bar that reports its value through a signal and shows it through a handle
 * placed by anchors, so the handle follows when the bar is resized.
 */
#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

// Each name runs from the end where the value is 0 to the end where it is 1.
enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar whose handle stands at a value from 0 to 1 and covers `size` of its length.
class Scrollbar final : public Behaviour<Scrollbar, Selectable>, public DragHandler,
                        public InitializePotentialDragHandler {
public:
    // Assigning this, the handle or the step count does not redraw; the handle catches up at the
    // next change of value or call to SetSize.
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    // Steps the value snaps to; 0 or 1 for none.
    int numberOfSteps = 0;
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    // For owners that mirror their own state here, as ScrollRect does, and must not hear it back.
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent&) override {}
    void OnCreate() override { UpdateVisuals(); }
    void VisitRefs(RefVisitor& v) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    bool vertical() const {
        return direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
    }
    bool reversed() const {
        return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    }

    float value_ = 0.0f;
    float size_ = 0.2f;
};

}  // namespace platform
