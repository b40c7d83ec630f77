/*
 * Turns a ScrollRect on the same object into a pager. OnCreate takes over the view's movement
 * settings and works out where the content rests for page 0; each page's resting place is measured
 * from that origin. A drag suspends the glide, its end picks a page, and OnLateFrame moves the
 * content there. Page calls go through the same SnapTo.
 */
#include "platform/ui/ScrollSnap.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace platform {

ScrollRect* ScrollSnap::Scroll() const { return gameObject().GetComponent<ScrollRect>(); }

int ScrollSnap::pageCount() const {
    ScrollRect* s = Scroll();
    return s && s->content ? s->content->transform().childCount() : 0;
}

float ScrollSnap::PageStep() const {
    if (pageSize > 0) return pageSize;
    ScrollRect* s = Scroll();
    RectTransform& view = s && s->viewport ? *s->viewport : RectTransform::Of(gameObject());
    Vector2 size = view.rect().size();
    return horizontal ? size.x : size.y;
}

// Needs a scroll view with content; callers check that first, mostly through pageCount.
float ScrollSnap::ContentAlong() const {
    Vector3 p = Scroll()->content->transform().localPosition();
    return horizontal ? p.x : p.y;
}

void ScrollSnap::SetContentAlong(float v) {
    Transform& t = Scroll()->content->transform();
    Vector3 p = t.localPosition();
    (horizontal ? p.x : p.y) = v;
    t.SetLocalPosition(p);
}

void ScrollSnap::OnCreate() {
    ScrollRect* s = Scroll();
    if (!s || !s->content) {
        Log::Warning("Carousel \"", gameObject().name(), "\" has no scroll view with content; it does nothing");
        return;
    }
    // The carousel bounds the content to its pages itself.
    s->horizontal = horizontal;
    s->vertical = !horizontal;
    // Otherwise the view's own spring and inertia would move the content against the glide.
    s->movementType = ScrollMovement::Unrestricted;
    s->inertia = false;
    // Assumes the content already shows currentPage_: at -600 on page 2 with a step of 300, the
    // origin is 0.
    origin_ = ContentAlong() + static_cast<float>(currentPage_) * PageStep() * (horizontal ? 1.0f : -1.0f);
    LayOutPages();
}

void ScrollSnap::LayOutPages() {
    if (!layoutPages) return;
    ScrollRect* s = Scroll();
    Transform& content = s->content->transform();
    float step = PageStep();
    for (int i = 0; i < content.childCount(); ++i) {
        Transform* page = content.GetChild(i);
        Vector3 p = page->localPosition();
        if (horizontal) p.x = i * step;
        else p.y = -i * step;  // pages run downwards
        page->SetLocalPosition(p);
    }
}

void ScrollSnap::GoToPage(int page) {
    if (pageCount() == 0) return;
    SnapTo(page);
}

void ScrollSnap::SnapTo(int page) {
    // Going past either end lands on the last or first page, so NextPage on the last page reports
    // no change.
    page = Mathf::Clamp(page, 0, pageCount() - 1);
    snapping_ = true;
    if (ScrollRect* s = Scroll()) s->StopMovement();
    // The glide is already on by now, so a short drag that stays on its page still slides back.
    if (page == currentPage_) return;
    currentPage_ = page;
    onPageChange.Invoke(page);
}

void ScrollSnap::OnBeginDrag(PointerEvent&) { snapping_ = false; }

void ScrollSnap::OnEndDrag(PointerEvent&) {
    if (pageCount() == 0) return;
    float step = PageStep();
    if (step <= 0) return;
    // Positive towards later pages in both directions, as vertical content moves up to show them.
    // With a step of 300, origin 0 and content at -430, 1.43 rounds to page 1.
    float travelled = (origin_ - ContentAlong()) * (horizontal ? 1.0f : -1.0f);
    SnapTo(static_cast<int>(std::lround(travelled / step)));
}

void ScrollSnap::OnLateFrame() {
    if (!snapping_ || pageCount() == 0) return;
    float target = origin_ - static_cast<float>(currentPage_) * PageStep() * (horizontal ? 1.0f : -1.0f);
    float now = ContentAlong();
    float k = 1.0f - std::exp(-snapSpeed * Time::unscaledDeltaTime());
    float next = now + (target - now) * k;
    // Ends the glide exactly on the page instead of creeping towards it.
    if (std::fabs(target - next) < 0.5f) {
        next = target;
        snapping_ = false;
    }
    SetContentAlong(next);
}

}  // namespace platform
