#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class CanvasGroup;
class Graphic;

// The layout of a UI element, beside its Transform: anchors in the parent's rectangle,
// a pivot, and a position and size relative to the anchors.
//
// The Transform stays the truth for where the element is, so moves, scales and turns of
// the transform (and tweens on them) show as they are. The anchors act when the anchor
// point moves: when the parent's rectangle changes size, or the anchors or pivot change,
// the element moves with its anchor point and keeps its anchored position.
class RectTransform final : public Behaviour<RectTransform> {
public:
    RectTransform() = default;
    // A copy keeps the layout, not what it found around the original.
    RectTransform(const RectTransform& o)
        : Behaviour(o), anchorMin_(o.anchorMin_), anchorMax_(o.anchorMax_), pivot_(o.pivot_),
          sizeDelta_(o.sizeDelta_), driven_(o.driven_), drivenSize_(o.drivenSize_) {}

    // The element's RectTransform, made when it has none.
    static RectTransform& Of(GameObject& object);

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(Vector2 v);

    // The pivot relative to the anchor point.
    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 p);
    // The size beyond the anchors' span (the size itself when both anchors meet).
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin();
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax();
    void SetOffsetMax(Vector2 v);
    // Fills the parent: anchors at its corners, no offsets.
    void Stretch();

    // The rectangle in the element's own space (origin at the pivot).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Corners on screen: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The bounding box of the world corners: pixels on a screen canvas.
    Rect worldRect() const;
    // Whether a screen point lies inside the rectangle (turns and scales included).
    bool Contains(Vector2 screenPoint) const;

    // Moves the element with its anchor point after the parent changed size.
    void ApplyAnchors();

    // A canvas drives its root element's size from the screen.
    void DriveSize(Vector2 size);
    bool driven() const { return driven_; }

    void OnParentChanged() override { hasAnchorPoint_ = false; }

    // The graphics of the element that are active and enabled, and its active canvas group:
    // what the canvas draws and hit-tests, kept up by those components themselves.
    std::span<Graphic* const> activeGraphics() const {
        return spilled_ ? std::span<Graphic* const>(moreGraphics_) : std::span<Graphic* const>(inlineGraphics_.data(), graphicCount_);
    }
    CanvasGroup* activeGroup() const { return group_; }

private:
    friend class Graphic;
    friend class CanvasGroup;

    RectTransform* ParentRect() const;
    Vector2 AnchorPoint() const;
    // In the order they became active; each at most once.
    void AddGraphic(Graphic* graphic);
    void RemoveGraphic(Graphic* graphic);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    bool driven_ = false;
    Vector2 drivenSize_;
    // The anchor point the element's position was last placed against.
    bool hasAnchorPoint_ = false;
    Vector2 lastAnchorPoint_;

    // An element has a graphic or two: they are listed in place, so that one shown for the
    // first time in battle takes no block; past that the list moves to the heap for good.
    static constexpr size_t kInlineGraphics = 4;
    std::array<Graphic*, kInlineGraphics> inlineGraphics_{};
    size_t graphicCount_ = 0;
    bool spilled_ = false;
    std::vector<Graphic*> moreGraphics_;
    CanvasGroup* group_ = nullptr;
    mutable Transform* parentSeen_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
};

}  // namespace platform
