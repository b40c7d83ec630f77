#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenRecord.h"

namespace platform {

class Object;

// Advances every tween of a world in the frame's tween step, in creation order, so that of
// two tweens on one property the later one writes last. Records are pooled: a steady flow of
// tweens allocates nothing once the pool has grown to the flow's size.
class TweenRunner final : public WorldModule {
public:
    explicit TweenRunner(World& world);
    ~TweenRunner() override;

    // The ease of tweens that name none: out-quad, quick off the mark and settling gently into
    // place, which suits the glides of ships, formations and menus. Sequences ease linearly.
    Ease defaultEase = Ease::OutQuad;

    void Advance() override;
    // The scene is going away with its targets: every tween ends quietly.
    void WorldEnding() override;

    // Makes the pool hold at least `records` records, each with room for a path through
    // `pathPoints` points at `resolution`: a battle's tweens then take records made at load,
    // in the order new ones would have been made.
    void Reserve(size_t records, size_t pathPoints, int resolution);

    // A new tween of `kind`, playing from the next tween step; `record` is filled in.
    Tween Create(TweenKind kind, TweenRecord*& record);
    Sequence CreateSequence();

    // Group operations; each returns the number of tweens it reached.
    int Kill(const TweenId& id, bool complete);
    // A game object and its transform count as one target.
    int KillTarget(const Object& target, bool complete);
    int KillAll(bool complete);
    int Pause(const TweenId& id);
    int Play(const TweenId& id);

    // Operations on one tween, called through its handle.
    void Kill(TweenRecord& r, bool complete);
    void Pause(TweenRecord& r);
    void Play(TweenRecord& r);
    void Rewind(TweenRecord& r);
    bool Insert(TweenRecord& sequence, float time, const Tween& child, bool join);
    void InsertCallback(TweenRecord& sequence, float time, std::function<void()> fn);
    void PrependInterval(TweenRecord& sequence, float seconds);
    void AppendInterval(TweenRecord& sequence, float seconds);

    // The record behind a handle, or null once the tween is gone.
    TweenRecord* Find(uint32_t index, uint32_t generation);
    // The runner with this serial, or null once its world has ended.
    static TweenRunner* Resolve(uint32_t serial);

    // Live tweens, nested ones included; and the records in the pool.
    int activeCount() const;
    int recordCount() const { return static_cast<int>(records_.size()); }

private:
    void Update(TweenRecord& r, float dt);
    // Puts `r` at `t` seconds after its delay, running the callbacks that time passes.
    void Goto(TweenRecord& r, double t);
    void Render(TweenRecord& r, int lap, float share);
    void RenderSequence(TweenRecord& s, int lap, float share);
    void MoveChildren(TweenRecord& s, float from, float to);
    void RewindChildren(TweenRecord& s);
    void GotoChild(TweenRecord& child, double local);
    void CompleteNow(TweenRecord& r);
    bool StartIfDue(TweenRecord& r);
    // Ends a tween without callbacks; its record returns to the pool at the next compaction.
    void Drop(TweenRecord& r);
    void Compact();
    // Runs a callback of `r`; false when `r` died in it.
    bool Fire(TweenRecord& r, std::function<void()> TweenRecord::*slot);
    template <class Match>
    int ForEachRoot(Match match, const std::function<void(TweenRecord&)>& act);

    uint32_t serial_ = 0;
    std::vector<std::unique_ptr<TweenRecord>> records_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> order_;        // records in creation order; nested and dead ones leave at compaction
    std::vector<uint32_t> pendingFree_;  // dropped records waiting for the next compaction
    bool dirty_ = false;
};

}  // namespace platform
