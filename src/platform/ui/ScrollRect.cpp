/*
 * Moves a content rectangle behind a view by drag, glide, scrollbar or direct call. Positions are
 * changed on the content's transform, while edges are judged from two boxes in the view's space,
 * which UpdateBounds must refresh before CalculateOffset or the normalised position uses them.
 * Drag events place the content at once; OnLateFrame then springs or glides it, samples the drag's
 * speed and reports a changed position to scrollbars and listeners. Scrollbars call back into
 * SetNormalized, and are updated without notifying so that the two do not answer each other in a
 * loop.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {

// How far an elastic view lets the content pass its edge for an overshoot.
float RubberDelta(float overStretching, float viewSize) {
    // The result grows ever more slowly and stays below the view's size: in a view of 100, an
    // overshoot of 100 shows as about 35.5. The sign follows the overshoot.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

// Drag state, speed and the last reported position start afresh in a copy, and listeners of
// onValueChanged are not carried over.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Behaviour(o), content(o.content), viewport(o.viewport), horizontal(o.horizontal), vertical(o.vertical),
      movementType(o.movementType), elasticity(o.elasticity), inertia(o.inertia),
      decelerationRate(o.decelerationRate), horizontalScrollbar(o.horizontalScrollbar),
      verticalScrollbar(o.verticalScrollbar) {}

// A new Ref member has to be added here too, or visitors will not reach it.
void ScrollRect::VisitRefs(RefVisitor& v) {
    v(content);
    v(viewport);
    v(horizontalScrollbar);
    v(verticalScrollbar);
}

void ScrollRect::OnCreate() {
    // Dragging the bars scrolls the view.
    Ref<ScrollRect> self(this);
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.AddListener([self](float v) { if (self) self->SetNormalized(0, v); });
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.AddListener([self](float v) { if (self) self->SetNormalized(1, v); });
}

RectTransform& ScrollRect::View() { return viewport ? *viewport : RectTransform::Of(gameObject()); }

Vector2 ScrollRect::PointerInView(Vector2 screen) {
    return Vector2(View().transform().InverseTransformPoint({screen.x, screen.y, 0}));
}

Vector2 ScrollRect::ContentPosition() { return Vector2(content->transform().localPosition()); }

// A locked axis keeps its present coordinate, z is preserved, and the transform is written only
// when something differs.
void ScrollRect::SetContentPosition(Vector2 p) {
    if (!horizontal) p.x = ContentPosition().x;
    if (!vertical) p.y = ContentPosition().y;
    Vector3 lp = content->transform().localPosition();
    if (p.x != lp.x || p.y != lp.y) content->transform().SetLocalPosition({p.x, p.y, lp.z});
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = View();
    viewBounds_ = view.rect();
    if (!content) {
        contentBounds_ = viewBounds_;
        return;
    }
    auto corners = content->GetWorldCorners();
    // Starts inside out, so the first corner sets both limits. Taking all four corners gives a box
    // that also encloses turned content.
    Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    for (const auto& c : corners) {
        Vector2 p(view.transform().InverseTransformPoint(c));
        lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
        hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
    }
    Vector2 size = hi - lo, pos = lo + size * 0.5f;
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = viewBounds_.size()[axis] - size[axis];
        if (excess > 0) {
            // Shifts the centre so that the widened box grows away from the pivot: with pivot 0
            // the low edge stays put, with 1 the high edge, with 0.5 both sides grow equally.
            pos[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = Rect(pos - size * 0.5f, size);
}

// The correction that brings the content back to the view's edges once it has moved by delta; zero
// where no gap shows. With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a
// gap at the low side and gives -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
    Vector2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    Vector2 lo = contentBounds_.position() + delta, hi = lo + contentBounds_.size();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float maxOffset = (axis ? viewBounds_.yMax() : viewBounds_.xMax()) - hi[axis];
        float minOffset = (axis ? viewBounds_.yMin() : viewBounds_.xMin()) - lo[axis];
        if (minOffset < -0.001f) offset[axis] = minOffset;
        else if (maxOffset > 0.001f) offset[axis] = maxOffset;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float viewMin = axis ? viewBounds_.yMin() : viewBounds_.xMin();
        float contentMin = axis ? contentBounds_.yMin() : contentBounds_.xMin();
        float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        // With nothing to scroll, a division by hidden would be meaningless, so the answer is just
        // one end or the other.
        if (hidden <= 0.001f) out[axis] = viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
        else out[axis] = (viewMin - contentMin) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
    if (!content || std::isnan(value)) return;
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    float viewMin = axis ? viewBounds_.yMin() : viewBounds_.xMin();
    float contentMin = axis ? contentBounds_.yMin() : contentBounds_.xMin();
    // The inverse of normalizedPosition: with 200 hidden and the view starting at 0, a value of
    // 0.25 puts the content's low edge at -50. Values outside 0 to 1 are not clamped and show
    // space past the edge.
    float wantedMin = viewMin - value * hidden;
    Vector3 lp = content->transform().localPosition();
    float moved = wantedMin - contentMin;
    if (std::fabs(moved) < 0.01f) return;
    if (axis == 0) lp.x += moved;
    else lp.y += moved;
    content->transform().SetLocalPosition(lp);
}

// A press halts a running glide even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEvent&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    if (!content || !isActiveAndEnabled()) return;
    dragging_ = true;
    // From where the finger went down, so the content keeps pace with it.
    pointerStart_ = PointerInView(e.pressPosition);
    contentStart_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEvent& e) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag rather than from the last event, so rubber-band
    // resistance does not build up from one event to the next.
    Vector2 target = contentStart_ + (PointerInView(e.position) - pointerStart_);
    UpdateBounds();
    Vector2 offset = CalculateOffset(target - ContentPosition());
    target += offset;
    if (movementType == ScrollMovement::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has already put the target at the edge; this gives back the softened part
            // of the overshoot.
            if (offset[axis] != 0) target[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
        }
    }
    SetContentPosition(target);
}

// The speed sampled during the drag is left in place, and OnLateFrame glides on with it.
void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnLateFrame() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    UpdateBounds();
    Vector2 offset = CalculateOffset({});
    Vector2 pos = ContentPosition();
    if (!dragging_ && dt > 0 && (offset != Vector2() || velocity_ != Vector2())) {
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
                // Springs back over about `elasticity` seconds.
                float k = 1.0f - std::exp(-dt / std::fmax(elasticity, 1e-3f) * 3.0f);
                float step = offset[axis] * k;
                // An exponential approach never quite arrives, so the last half unit is taken in
                // one step. With elasticity 0.1 and a frame of 0.02 s, a step covers about 45% of
                // the gap.
                pos[axis] += std::fabs(offset[axis]) < 0.5f ? offset[axis] : step;
                velocity_[axis] = 0;
            } else if (inertia) {
                // Raising to dt makes the decay independent of frame rate: at 0.135, a speed of
                // 1000 falls to 135 after a second however many frames it took.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                pos[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        // The bounds still describe the content before this frame's move, so the whole move is
        // passed as the delta.
        if (movementType == ScrollMovement::Clamped) pos += CalculateOffset(pos - ContentPosition());
        SetContentPosition(pos);
    }
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vector2 newVelocity = (ContentPosition() - prevPosition_) / dt;
        // Blends towards the latest speed, a fifth of the way at 0.02 s, so one uneven frame does
        // not decide the flick.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    // Recorded outside drags as well, so a drag's first sample does not include older movement.
    prevPosition_ = ContentPosition();
    hasPrev_ = true;

    Vector2 now = normalizedPosition();
    if ((now - lastNotified_).sqrMagnitude() > 1e-10f) {
        // Set before the calls below because UpdateScrollbars reads it. Its far-off starting value
        // makes the first frame with content report.
        lastNotified_ = now;
        UpdateScrollbars();
        onValueChanged.Invoke(now);
    }
}

void ScrollRect::UpdateScrollbars() {
    Vector2 n = lastNotified_;
    if (horizontalScrollbar) {
        horizontalScrollbar->SetSize(contentBounds_.width > 0 ? viewBounds_.width / contentBounds_.width : 1);
        horizontalScrollbar->SetValueWithoutNotify(n.x);
    }
    if (verticalScrollbar) {
        verticalScrollbar->SetSize(contentBounds_.height > 0 ? viewBounds_.height / contentBounds_.height : 1);
        verticalScrollbar->SetValueWithoutNotify(n.y);
    }
}

}  // namespace platform
