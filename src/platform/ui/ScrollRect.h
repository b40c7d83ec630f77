#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Signal.h"

namespace platform {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// A view onto content larger than itself, moved by dragging and gliding on after a flick.
// Its listeners hear the normalised position whenever the content moves, whoever moved it.
// UI motion runs on the real clock, so menus scroll while the game clock is stopped.
class ScrollRect final : public Behaviour<ScrollRect>, public InitializePotentialDragHandler,
                         public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of speed kept after one second
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Signal<Vector2> onValueChanged;

    // 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void VisitRefs(RefVisitor& v) override;

private:
    RectTransform& View();
    Vector2 PointerInView(Vector2 screen);
    Vector2 ContentPosition();
    void SetContentPosition(Vector2 p);
    // The content's box in the view's space, widened to the view where it is smaller.
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta);
    void SetNormalized(int axis, float value);
    void UpdateScrollbars();

    Rect viewBounds_, contentBounds_;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    Vector2 lastNotified_{-1e9f, -1e9f};
};

}  // namespace platform
