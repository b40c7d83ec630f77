/*
 * Works out a UI rectangle from its parent's rectangle, the anchors, the pivot and the size delta.
 * Sizes are computed on demand up the chain of parents, while the transform's local position is
 * corrected only when ApplyAnchors runs. That method compares the current anchor point with
 * lastAnchorPoint_, the one the position was last based on, so changes to anchors or pivot must go
 * through it. The object also lists its active graphics, first in inline slots and then in a
 * vector.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

void RectTransform::AddGraphic(Graphic* graphic) {
    const std::span<Graphic* const> list = activeGraphics();
    if (std::find(list.begin(), list.end(), graphic) != list.end()) return;
    if (spilled_) {
        moreGraphics_.push_back(graphic);
    } else if (graphicCount_ < kInlineGraphics) {
        inlineGraphics_[graphicCount_++] = graphic;
    } else {
        // The inline slots are full, so the whole list moves to the vector in its present order;
        // it is never split between the two.
        moreGraphics_.assign(inlineGraphics_.begin(), inlineGraphics_.end());
        moreGraphics_.push_back(graphic);
        spilled_ = true;
        graphicCount_ = 0;
    }
}

void RectTransform::RemoveGraphic(Graphic* graphic) {
    if (spilled_) {
        // spilled_ stays set even when few graphics remain, so later additions keep using the
        // vector.
        std::erase(moreGraphics_, graphic);
        return;
    }
    auto* end = inlineGraphics_.data() + graphicCount_;
    auto* at = std::find(inlineGraphics_.data(), end, graphic);
    if (at == end) return;
    // Closing the gap keeps the order of the remaining graphics.
    std::move(at + 1, end, at);
    inlineGraphics_[--graphicCount_] = nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = transform().parent();
    if (!p) return nullptr;
    // The component is looked up again when the parent changes or the kept reference is empty, so
    // a parent without a RectTransform is asked on each call.
    if (p != parentSeen_ || !parentRect_) {
        parentSeen_ = p;
        parentRect_ = p->gameObject().GetComponent<RectTransform>();
    }
    return parentRect_.get();
}

Rect RectTransform::rect() const {
    Vector2 size;
    if (driven_) {
        size = drivenSize_;
    } else {
        RectTransform* parent = ParentRect();
        Vector2 parentSize = parent ? parent->rect().size() : Vector2();
        // The anchors give a share of the parent and sizeDelta_ is added to it. In an 800 x 600
        // parent, anchors (0, 0) to (1, 0.5) with delta (-20, 30) make 780 x 330.
        size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    }
    // The pivot is the local origin: a 100 x 40 rectangle with a central pivot starts at (-50,
    // -20).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorPoint() const {
    if (driven_) return {};
    RectTransform* parent = ParentRect();
    if (!parent) return {};
    Rect pr = parent->rect();
    // When the anchors are apart, the pivot picks the spot between them, which is why SetPivot
    // also has to apply the anchors.
    Vector2 spot = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return pr.position() + Vector2::Scale(pr.size(), spot);
}

void RectTransform::ApplyAnchors() {
    Vector2 point = AnchorPoint();
    // The first call just records the point. Later the position moves by the difference: for an
    // anchor on the right edge of a centred parent growing from 800 to 1000 wide, the point goes
    // from 400 to 500 and x gains 100.
    if (hasAnchorPoint_ && point != lastAnchorPoint_) {
        Vector3 p = transform().localPosition();
        Vector2 shift = point - lastAnchorPoint_;
        transform().SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
    }
    lastAnchorPoint_ = point;
    hasAnchorPoint_ = true;
}

// Not const, since it may first move the transform to catch up with the parent.
Vector2 RectTransform::anchoredPosition() {
    ApplyAnchors();
    return Vector2(transform().localPosition()) - lastAnchorPoint_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    ApplyAnchors();
    float z = transform().localPosition().z;
    transform().SetLocalPosition({lastAnchorPoint_.x + v.x, lastAnchorPoint_.y + v.y, z});
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // The first call settles earlier parent changes under the old anchors, and the second shifts
    // by this change alone. The anchored position therefore stays the same while the local
    // position moves.
    ApplyAnchors();
    anchorMin_ = v;
    ApplyAnchors();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    ApplyAnchors();
    anchorMax_ = v;
    ApplyAnchors();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ApplyAnchors();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyAnchors();
}

void RectTransform::SetPivot(Vector2 v) {
    ApplyAnchors();
    pivot_ = v;
    ApplyAnchors();
}

Vector2 RectTransform::offsetMin() { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left side and leaves offsetMax alone. With delta 100, pivot 0.5 and position
    // 0, going from -50 to -30 gives offset 20, delta 80 and position 10, so the upper side
    // remains at 50.
    Vector2 offset = v - offsetMin();
    Vector2 ap = anchoredPosition();
    sizeDelta_ -= offset;
    SetAnchoredPosition(ap + Vector2::Scale(offset, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 ap = anchoredPosition();
    sizeDelta_ += offset;
    SetAnchoredPosition(ap + Vector2::Scale(offset, pivot_));
}

void RectTransform::Stretch() {
    SetAnchors(Vector2::zero(), Vector2::one());
    sizeDelta_ = Vector2::zero();
    SetAnchoredPosition(Vector2::zero());
}

// From here on rect() ignores the anchors and sizeDelta_, and the anchor point becomes zero.
void RectTransform::DriveSize(Vector2 size) {
    driven_ = true;
    drivenSize_ = size;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

// Takes the extremes of all four corners, since rotation or a negative scale can make any of them
// the outermost.
Rect RectTransform::worldRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool RectTransform::Contains(Vector2 screenPoint) const {
    Vector3 s = transform().lossyScale();
    // A flattened element (scaled to nothing while it pops in) covers no point.
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
    // Testing in local space follows a rotated element's true shape rather than its bounding box.
    // Points on the edges count as inside.
    Vector3 local = transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace platform
