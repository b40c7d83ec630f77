#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <array>

#include "platform/core/BlockRecycler.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Figures use track 0 and perhaps a few overlays; a wild index is a caller's mistake.
constexpr int kMaxTracks = 16;
// A tiny looping animation under a long frame would otherwise spin for a long time.
constexpr int kMaxLapsPerUpdate = 64;
// Tracks an update copies in place rather than into its kept snapshot list.
constexpr size_t kSnapshotInPlace = 4;

const char* NameOf(const SkeletonData* d) { return d ? d->name.c_str() : "(no data)"; }
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Warning("Skeleton \"", NameOf(data_.get()), "\": track ", track, " is out of range 0..",
                     kMaxTracks - 1, "; animation \"", animation, "\" not set");
        return nullptr;
    }
    const AnimationData* a = data_ ? data_->FindAnimation(animation) : nullptr;
    if (!a) {
        Log::Warning("Skeleton \"", NameOf(data_.get()), "\" has no animation \"", animation, "\"");
        return nullptr;
    }
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
    // Animations are set all through a battle: their entries' blocks are recycled.
    tracks_[static_cast<size_t>(track)] =
        std::allocate_shared<TrackEntry>(RecycledAllocator<TrackEntry>(), track, *a, loop);
    return tracks_[static_cast<size_t>(track)].get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(track)].get();
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && track < static_cast<int>(tracks_.size())) tracks_[static_cast<size_t>(track)].reset();
}

void AnimationState::ClearTracks() { tracks_.clear(); }

void AnimationState::Update(float deltaSeconds) {
    if (disposed_) return;
    float dt = deltaSeconds * timeScale;
    if (!(dt > 0.0f)) return;
    // Listeners may set animations or clear tracks; walk a snapshot and keep entries alive.
    // A few tracks (a look built in battle has one) are copied in place, so that a state
    // nobody reserved takes nothing from the heap either.
    const bool outer = !updating_;
    updating_ = true;
    auto advance = [this, dt](const std::shared_ptr<TrackEntry>* snapshot, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const std::shared_ptr<TrackEntry>& entry = snapshot[i];
            if (!entry || !StillCurrent(entry)) continue;
            AdvanceEntry(entry, dt * entry->timeScale);
            if (disposed_) break;
        }
    };
    const size_t count = tracks_.size();
    if (count <= kSnapshotInPlace) {
        std::array<std::shared_ptr<TrackEntry>, kSnapshotInPlace> inPlace;
        std::copy(tracks_.begin(), tracks_.end(), inPlace.begin());
        advance(inPlace.data(), count);
    } else {
        std::vector<std::shared_ptr<TrackEntry>> nested;
        std::vector<std::shared_ptr<TrackEntry>>& snapshot = outer ? snapshot_ : nested;
        snapshot.assign(tracks_.begin(), tracks_.end());
        advance(snapshot.data(), snapshot.size());
        if (outer) snapshot_.clear();
    }
    if (outer) updating_ = false;
    if (disposed_) return;
    PruneListeners();
}

void AnimationState::AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, float dt) {
    if (!(dt > 0.0f) || entry->finished_) return;
    const float duration = entry->duration();
    entry->trackTime_ += dt;
    float from = entry->lapTime_;
    float to = from + dt;
    for (int lap = 0; lap < kMaxLapsPerUpdate; ++lap) {
        if (to < duration) {
            entry->lapTime_ = to;
            FireEvents(entry, from, to);
            return;
        }
        // The lap ends in this update: events up to and at the end, then the completion.
        entry->lapTime_ = duration;
        if (!FireEvents(entry, from, duration)) return;
        ++entry->laps_;
        if (!entry->loop) entry->finished_ = true;
        if (!FireComplete(entry) || !entry->loop) return;
        if (duration <= 0.0f) {
            entry->lapTime_ = 0.0f;
            return;  // a zero-length loop completes once per update
        }
        from = 0.0f;
        to -= duration;
        entry->lapTime_ = 0.0f;
    }
    entry->lapTime_ = 0.0f;
}

bool AnimationState::FireEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to) {
    const AnimationData& a = entry->animation();
    const float duration = entry->duration();
    for (const auto& e : a.events) {
        // Told once playback reaches its time; an event at the very start is told in the
        // lap's first update, one authored past the end at the end of the lap.
        float t = e.time < duration ? e.time : duration;
        bool reached = t > from || (from == 0.0f && t <= 0.0f);
        if (!reached || t > to) continue;
        SkeletonEvent ev{&e};
        const size_t n = eventListeners_.size();
        for (size_t i = 0; i < n; ++i) {
            auto& l = eventListeners_[i];
            if (!l.fn || (l.owned && !l.owner)) continue;
            EventListener fn = l.fn;  // the listener may remove itself
            fn(*entry, ev);
            if (!StillCurrent(entry)) return false;
        }
    }
    return true;
}

bool AnimationState::FireComplete(const std::shared_ptr<TrackEntry>& entry) {
    const size_t n = completeListeners_.size();
    for (size_t i = 0; i < n; ++i) {
        auto& l = completeListeners_[i];
        if (!l.fn || (l.owned && !l.owner)) continue;
        EntryListener fn = l.fn;
        fn(*entry);
        if (!StillCurrent(entry)) return false;
    }
    return true;
}

bool AnimationState::StillCurrent(const std::shared_ptr<TrackEntry>& entry) const {
    if (disposed_) return false;
    int t = entry->trackIndex();
    return t < static_cast<int>(tracks_.size()) && tracks_[static_cast<size_t>(t)] == entry;
}

AnimationState::ListenerId AnimationState::AddEventListener(EventListener fn, const Object* owner) {
    ListenerId id = nextId_++;
    eventListeners_.push_back({id, std::move(fn), owner != nullptr,
                               Ref<Object>(const_cast<Object*>(owner))});
    return id;
}

AnimationState::ListenerId AnimationState::AddCompleteListener(EntryListener fn, const Object* owner) {
    ListenerId id = nextId_++;
    completeListeners_.push_back({id, std::move(fn), owner != nullptr,
                                  Ref<Object>(const_cast<Object*>(owner))});
    return id;
}

void AnimationState::RemoveListener(ListenerId id) {
    // Cleared in place so that a dispatch under way keeps its indexes; pruned after the update.
    for (auto& l : eventListeners_) {
        if (l.id == id) l.fn = nullptr;
    }
    for (auto& l : completeListeners_) {
        if (l.id == id) l.fn = nullptr;
    }
}

void AnimationState::ClearListeners() {
    for (auto& l : eventListeners_) l.fn = nullptr;
    for (auto& l : completeListeners_) l.fn = nullptr;
}

bool AnimationState::HasEventListenerOf(const Object* owner) const {
    for (const auto& l : eventListeners_)
        if (l.fn && l.owned && l.owner.get() == owner) return true;
    return false;
}

size_t AnimationState::listenerCount() const {
    size_t n = 0;
    for (const auto& l : eventListeners_) n += (l.fn && (!l.owned || l.owner)) ? 1 : 0;
    for (const auto& l : completeListeners_) n += (l.fn && (!l.owned || l.owner)) ? 1 : 0;
    return n;
}

void AnimationState::StockEntries(size_t count) {
    static const AnimationData kNone;
    std::vector<std::shared_ptr<TrackEntry>> made;
    made.reserve(count);
    for (size_t i = 0; i < count; ++i)
        made.push_back(std::allocate_shared<TrackEntry>(RecycledAllocator<TrackEntry>(), 0, kNone, false));
}

void AnimationState::Reserve(size_t tracks, size_t listeners) {
    tracks_.reserve(tracks);
    snapshot_.reserve(tracks);
    eventListeners_.reserve(listeners);
    completeListeners_.reserve(listeners);
}

void AnimationState::Dispose() {
    disposed_ = true;
    ClearListeners();
}

bool AnimationState::Reset() {
    if (updating_) return false;
    tracks_.clear();
    eventListeners_.clear();
    completeListeners_.clear();
    timeScale = 1.0f;
    disposed_ = false;
    return true;
}

void AnimationState::PruneListeners() {
    auto dead = [](const auto& l) { return !l.fn || (l.owned && !l.owner); };
    std::erase_if(eventListeners_, dead);
    std::erase_if(completeListeners_, dead);
}

}  // namespace platform
