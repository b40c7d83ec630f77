#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform {

void DrawList::Register(Drawable& d) {
    if (std::find(drawables_.begin(), drawables_.end(), &d) == drawables_.end())
        drawables_.push_back(&d);
}

void DrawList::Unregister(Drawable& d) { std::erase(drawables_, &d); }

void DrawList::Add(DrawItem item) {
    item.seq = nextSeq_++;
    items_.push_back(std::move(item));
}

void DrawList::Draw() {
    items_.clear();
    nextSeq_ = 0;
    // A drawable may unregister while emitting, so walk a copy.
    std::vector<Drawable*> ds = drawables_;
    for (Drawable* d : ds) {
        if (std::find(drawables_.begin(), drawables_.end(), d) != drawables_.end())
            d->EmitDrawItems(*this);
    }
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.space != b.space) return a.space == DrawSpace::World;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
}

std::vector<const DrawItem*> DrawList::FindText(std::string_view what) const {
    std::vector<const DrawItem*> out;
    for (const auto& i : items_) {
        if (i.kind == DrawKind::Text && i.text().find(what) != std::string::npos) out.push_back(&i);
    }
    return out;
}

std::vector<const DrawItem*> DrawList::FindSprite(std::string_view what) const {
    std::vector<const DrawItem*> out;
    for (const auto& i : items_) {
        if (i.sprite.find(what) != std::string::npos) out.push_back(&i);
    }
    return out;
}

}  // namespace platform
