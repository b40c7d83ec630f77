#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Signal.h"

namespace platform {

// A carousel of pages on the scroll view of its object: the children of the view's
// content are the pages, one page size apart (shown or hidden, each counts). After a drag
// it glides to the nearest page; its listeners hear each change of page once.
class ScrollSnap final : public Behaviour<ScrollSnap>, public BeginDragHandler, public EndDragHandler {
public:
    ScrollSnap() = default;
    ScrollSnap(const ScrollSnap& o)
        : Behaviour(o), horizontal(o.horizontal), pageSize(o.pageSize), snapSpeed(o.snapSpeed),
          layoutPages(o.layoutPages), currentPage_(o.currentPage_) {}

    bool horizontal = true;
    float pageSize = 0.0f;    // 0: the view's width (or height)
    float snapSpeed = 12.0f;  // how fast the glide closes the distance, per second
    bool layoutPages = true;  // places page i at i page sizes along the content
    Signal<int> onPageChange;

    int currentPage() const { return currentPage_; }
    int pageCount() const;
    void GoToPage(int page);
    void NextPage() { GoToPage(currentPage_ + 1); }
    void PreviousPage() { GoToPage(currentPage_ - 1); }
    bool snapping() const { return snapping_; }

    void OnCreate() override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnLateFrame() override;

private:
    ScrollRect* Scroll() const;
    float PageStep() const;
    float ContentAlong() const;
    void SetContentAlong(float v);
    void LayOutPages();
    void SnapTo(int page);

    int currentPage_ = 0;
    bool snapping_ = false;
    float origin_ = 0.0f;  // the content's position that shows page 0
};

}  // namespace platform
