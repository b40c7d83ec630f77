#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

namespace platform {

// An event as listeners receive it.
struct SkeletonEvent {
    const SkeletonEventData* data;
    const std::string& name() const { return data->name; }
    float time() const { return data->time; }
};

// Plays the animations of one skeleton on numbered tracks and tells listeners about their
// events and completions. A skeleton component replaces its state when it is re-initialised;
// the listeners go with the old state.
class AnimationState {
public:
    using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;
    using EntryListener = std::function<void(TrackEntry&)>;
    using ListenerId = uint64_t;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces what the track plays. Null, with a warning, when the animation is unknown or
    // the track index is negative; the track then keeps what it had.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track; events and completions are told as their times pass.
    void Update(float deltaSeconds);
    float timeScale = 1.0f;

    // Each call adds one more registration. A listener given an owner is skipped and dropped
    // once the owner is destroyed, so a handler never runs on a dead component.
    ListenerId AddEventListener(EventListener fn, const Object* owner = nullptr);
    ListenerId AddCompleteListener(EntryListener fn, const Object* owner = nullptr);
    void RemoveListener(ListenerId id);
    // Whether a live event listener registered with this owner is still here.
    bool HasEventListenerOf(const Object* owner) const;
    void ClearListeners();
    size_t listenerCount() const;

    // Keeps the blocks of `count` track entries ready, so that the animations a battle sets
    // take none from the heap. Done at load.
    static void StockEntries(size_t count);
    // Makes room for `tracks` tracks and `listeners` listeners of each kind up front.
    void Reserve(size_t tracks, size_t listeners);

    // Called by the owning component when it replaces this state: nothing more is told,
    // even from inside an update that is under way.
    void Dispose();
    bool disposed() const { return disposed_; }
    // Back to a new state's: no tracks, no listeners, normal speed; listener ids go on
    // counting, so an old id never removes a new listener. False, with nothing done, from
    // inside an update.
    bool Reset();

private:
    template <class Fn>
    struct Listener {
        ListenerId id;
        Fn fn;
        bool owned;
        Ref<Object> owner;
    };

    void AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, float dt);
    // False once the entry is no longer current or the state was disposed.
    bool FireEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to);
    bool FireComplete(const std::shared_ptr<TrackEntry>& entry);
    bool StillCurrent(const std::shared_ptr<TrackEntry>& entry) const;
    void PruneListeners();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    // Update's snapshot of the tracks, kept so that a steady frame allocates nothing; an
    // update from inside a listener takes a copy of its own.
    std::vector<std::shared_ptr<TrackEntry>> snapshot_;
    bool updating_ = false;
    std::vector<Listener<EventListener>> eventListeners_;
    std::vector<Listener<EntryListener>> completeListeners_;
    ListenerId nextId_ = 1;
    bool disposed_ = false;
};

}  // namespace platform
