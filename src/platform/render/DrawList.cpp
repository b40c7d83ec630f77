#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform {

namespace {
constexpr size_t kSpareTexts = 2048;
constexpr size_t kSparePoints = 512;
// Made by Reserve: slots with room for a sprite name and a label's runs, texts, and point
// lists (a trail of a second takes 64 points).
constexpr size_t kReadySlots = 4096;
constexpr size_t kSpriteNameRoom = 47;
constexpr size_t kRunsRoom = 2;  // a label's runs: its text, perhaps one coloured part
constexpr size_t kStockedPoints = 256;
constexpr size_t kStockedTexts = 512;
constexpr size_t kStockedTextRoom = 63;
constexpr size_t kStockedPointRoom = 128;

// The newest of the last `looked` spares with room for `atLeast`, else the newest, which
// grows once; taken off the list, emptied.
template <class Buffer>
Buffer TakeSpare(std::vector<Buffer>& spares, size_t atLeast, size_t looked) {
    if (spares.empty()) return {};
    const size_t first = spares.size() > looked ? spares.size() - looked : 0;
    for (size_t i = spares.size(); i-- > first;) {
        if (spares[i].capacity() >= atLeast) {
            if (i != spares.size() - 1) std::swap(spares[i], spares.back());
            break;
        }
    }
    Buffer taken = std::move(spares.back());
    spares.pop_back();
    taken.clear();
    return taken;
}

}  // namespace

void DrawList::Reserve(size_t drawables) {
    drawables_.reserve(drawables);
    sparePoints_.reserve(kSparePoints);
    spareTexts_.reserve(kSpareTexts);
    // Slots made now, each with room for a long sprite name: a slot is refilled by whatever
    // comes in its place, and a short name's room would grow on the next long one.
    items_.reserve(kReadySlots);
    spare_.reserve(kReadySlots);
    auto ready = [](DrawItem& i) {
        i.sprite.reserve(kSpriteNameRoom);
        i.runs.reserve(kRunsRoom);
    };
    for (DrawItem& i : items_) ready(i);
    for (DrawItem& i : spare_) ready(i);
    while (items_.size() + spare_.size() < kReadySlots) ready(spare_.emplace_back());
    // Texts for labels, and point lists for the trails and lines, that come on in battle.
    while (spareTexts_.size() < kStockedTexts) {
        spareTexts_.emplace_back();
        spareTexts_.back().reserve(kStockedTextRoom);
    }
    while (sparePoints_.size() < kStockedPoints) {
        sparePoints_.emplace_back();
        sparePoints_.back().reserve(kStockedPointRoom);
    }
}

void DrawList::Register(Drawable& d) {
    if (std::find(drawables_.begin(), drawables_.end(), &d) == drawables_.end())
        drawables_.push_back(&d);
}

void DrawList::Unregister(Drawable& d) {
    // While the list is being walked, leave a hole instead of shifting what is walked.
    auto it = std::find(drawables_.begin(), drawables_.end(), &d);
    if (it == drawables_.end()) return;
    if (emitting_) *it = nullptr;
    else drawables_.erase(it);
}

void DrawList::Add(DrawItem item) {
    DrawItem& slot = NewItem();
    const uint64_t seq = slot.seq;
    // The slot keeps the room of its run list and sprite name where it has enough: taking
    // the item's whole would leave it with none for the item filled there next.
    std::vector<TextRun> runs = std::move(slot.runs);
    std::string sprite = std::move(slot.sprite);
    if (runs.capacity() >= item.runs.size()) {
        runs.clear();
        for (TextRun& r : item.runs) runs.push_back(std::move(r));
    } else {
        runs = std::move(item.runs);
    }
    if (sprite.capacity() >= item.sprite.size()) sprite.assign(item.sprite);
    else sprite = std::move(item.sprite);
    slot = std::move(item);
    slot.runs = std::move(runs);
    slot.sprite = std::move(sprite);
    slot.seq = seq;
}

DrawItem& DrawList::NewItem() {
    if (used_ == items_.size()) {
        if (spare_.empty()) {
            items_.emplace_back();
        } else {
            items_.push_back(std::move(spare_.back()));
            spare_.pop_back();
        }
    }
    DrawItem& i = items_[used_++];
    // Kept up to a bound: runs of items added whole are never taken back.
    for (TextRun& run : i.runs)
        if (run.text.capacity() > std::string().capacity() && spareTexts_.size() < kSpareTexts)
            spareTexts_.push_back(std::move(run.text));
    if (i.points.capacity() > 0 && sparePoints_.size() < kSparePoints) sparePoints_.push_back(std::move(i.points));
    // Copying a blank item keeps the capacity of the slot's strings and lists.
    static const DrawItem kBlank;
    i = kBlank;
    i.seq = nextSeq_++;
    return i;
}

std::vector<Vector2> DrawList::SparePoints(size_t atLeast) {
    return TakeSpare(sparePoints_, atLeast, sparePoints_.size());
}

std::string DrawList::SpareText(size_t atLeast) {
    // Looked for among the newest only: most spares have room, and a long text that none
    // has room for should not walk them all every frame.
    constexpr size_t kLooked = 64;
    return TakeSpare(spareTexts_, atLeast, kLooked);
}

void DrawList::Draw() {
    if (!watched_) {
        DrawUnwatched();
        return;
    }
    // Back into last frame's emission order: each slot then holds the buffers (points, runs)
    // of the item emitted there last frame, which a steady scene emits there again, so that
    // refilling it allocates nothing. The seqs are 0..n-1; each swap puts one item home.
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i) {
        while (items_[i].seq != i) {
            const uint64_t home = items_[i].seq;
            if (home >= n || items_[home].seq == home) break;  // not a permutation: leave it
            std::swap(items_[i], items_[home]);
        }
    }
    used_ = 0;
    nextSeq_ = 0;
    // Drawables may register or unregister while emitting: new ones wait for the next frame.
    emitting_ = true;
    const size_t count = drawables_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Drawable* d = drawables_[i]) d->EmitDrawItems(*this);
    }
    emitting_ = false;
    std::erase(drawables_, nullptr);
    for (DrawItem& item : queued_) Add(std::move(item));
    queued_.clear();
    // Slots this frame did not need wait in the spare list with their buffers.
    while (items_.size() > used_) {
        spare_.push_back(std::move(items_.back()));
        items_.pop_back();
    }
    // The emission order breaks every tie, so a plain sort is stable.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.space != b.space) return a.space == DrawSpace::World;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
}

void DrawList::DrawUnwatched() {
    while (!items_.empty()) {
        spare_.push_back(std::move(items_.back()));
        items_.pop_back();
    }
    used_ = 0;
    nextSeq_ = 0;
    emitting_ = true;
    const size_t count = drawables_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Drawable* d = drawables_[i]) d->KeepUpUndrawn();
    }
    emitting_ = false;
    std::erase(drawables_, nullptr);
    queued_.clear();
}

void DrawList::Queue(DrawItem item) {
    if (watched_) queued_.push_back(std::move(item));
}

void DrawList::AddOnTop(DrawItem item) {
    if (!watched_) return;
    item.seq = nextSeq_++;
    items_.push_back(std::move(item));
    ++used_;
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
