/*
 * Plays tweens kept in a pool of records, moving the running root tweens once a frame in creation
 * order. Advance calls Update, which uses up the delay and passes the time to Goto; Goto turns it
 * into a lap and a share, has Render write the value, then fires callbacks. A sequence takes the
 * same path, but its Render moves a playhead that calls Goto on its children. A callback may kill
 * its own tween, so Fire reports whether the tween survived. Drop only marks a record dead;
 * Compact recycles it later, outside the loops over tweens.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

namespace {
constexpr size_t kShakeLists = 4;
constexpr size_t kShakePoints = 128;

// Live runners by serial, so that a handle kept past its world's end finds nothing.
std::vector<TweenRunner*>& Registry() {
    // Slot 0 holds null from the start, so serial 0, the default of `serial_`, finds no runner and
    // the first runner gets serial 1.
    static std::vector<TweenRunner*> runners{nullptr};
    return runners;
}

}  // namespace

TweenRunner::TweenRunner(World& world) : WorldModule(world) {
    serial_ = static_cast<uint32_t>(Registry().size());
    Registry().push_back(this);
}

// The slot is emptied, not erased: serials are positions in this list, and a reused one would lead
// old handles to another runner.
TweenRunner::~TweenRunner() { Registry()[serial_] = nullptr; }

TweenRunner* TweenRunner::Resolve(uint32_t serial) {
    auto& runners = Registry();
    return serial < runners.size() ? runners[serial] : nullptr;
}

void TweenRunner::Reserve(size_t records, size_t pathPoints, int resolution) {
    const size_t made = records_.size();
    if (records > made) {
        records_.reserve(records);
        for (size_t i = made; i < records; ++i) {
            records_.push_back(std::make_unique<TweenRecord>());
            records_.back()->index = static_cast<uint32_t>(i);
        }
        // Taken from the back: the lowest first, as fresh records would be numbered. Records
        // already free stay on top and are taken before them, as before.
        std::vector<uint32_t> free;
        free.reserve(records);
        for (size_t i = records; i-- > made;) free.push_back(static_cast<uint32_t>(i));
        free.insert(free.end(), free_.begin(), free_.end());
        free_.swap(free);
    }
    free_.reserve(records_.size());
    pendingFree_.reserve(records_.size());
    order_.reserve(records_.size());
    for (const auto& r : records_) {
        r->pathPoints.reserve(pathPoints + 1);
        r->path.Reserve(pathPoints + 1, resolution);
    }
    // A boss's fall shakes the camera a second at 100 steps.
    TweenRecord::KeepShakeRoom(kShakeLists, kShakePoints);
}

Tween TweenRunner::Create(TweenKind kind, TweenRecord*& record) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        // Each record has its own allocation, so a callback that grows the pool leaves the
        // TweenRecord references held up the call stack valid.
        records_.push_back(std::make_unique<TweenRecord>());
        records_.back()->index = index;
    }
    TweenRecord& r = *records_[index];
    r.alive = true;
    r.kind = kind;
    r.ease = kind == TweenKind::Sequence ? Ease::Linear : defaultEase;
    order_.push_back(index);
    record = &r;
    return Tween(serial_, index, r.generation);
}

Sequence TweenRunner::CreateSequence() {
    TweenRecord* r = nullptr;
    Tween t = Create(TweenKind::Sequence, r);
    return Sequence(serial_, t.index_, t.generation_);
}

TweenRecord* TweenRunner::Find(uint32_t index, uint32_t generation) {
    if (index >= records_.size()) return nullptr;
    TweenRecord& r = *records_[index];
    if (!r.alive || r.generation != generation) return nullptr;
    // Looking up a root tween whose target is gone ends it on the spot; a nested one is left to
    // its sequence.
    if (r.parent == TweenRecord::kNoParent && r.targetLost()) {
        Drop(r);
        return nullptr;
    }
    return &r;
}

int TweenRunner::activeCount() const {
    int n = 0;
    for (const auto& r : records_) n += r->alive ? 1 : 0;
    return n;
}

// ---- The tween step ----

void TweenRunner::Advance() {
    Compact();
    const Clock& clock = world().clock();
    const float scaled = clock.deltaTime();
    const float unscaled = clock.unscaledDeltaTime();
    // Tweens made during the step join it from the next frame.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = *records_[order_[i]];
        if (!r.alive || r.parent != TweenRecord::kNoParent || r.paused || r.complete) continue;
        Update(r, r.unscaled ? unscaled : scaled);
    }
    Compact();
}

void TweenRunner::WorldEnding() {
    for (const auto& r : records_) Drop(*r);
    Compact();
}

void TweenRunner::Update(TweenRecord& r, float dt) {
    if (r.targetLost()) {
        Drop(r);
        return;
    }
    if (r.playPending) {
        r.playPending = false;
        if (!Fire(r, &TweenRecord::onPlay)) return;
    }
    double step = dt;
    if (!r.delayDone) {
        r.delayElapsed += step;
        if (r.delayElapsed < r.delay) return;
        // Time left over from the delay is played at once: with a delay of 0.5 and frames of 0.2,
        // the third frame reaches 0.6 and starts the tween 0.1 in.
        step = r.delayElapsed - r.delay;
        r.delayDone = true;
    }
    Goto(r, r.elapsed + step);
}

// `started` is set before onStart fires, so a callback that completes its own tween does not start
// it twice. Completing during the delay ends the delay too. False means onStart killed the tween.
bool TweenRunner::StartIfDue(TweenRecord& r) {
    if (r.started) return true;
    r.started = true;
    r.delayDone = true;
    if (r.kind != TweenKind::Sequence && !r.targetLost()) r.Startup(world().random());
    return Fire(r, &TweenRecord::onStart);
}

void TweenRunner::Goto(TweenRecord& r, double t) {
    if (!StartIfDue(r)) return;
    r.elapsed = t;
    const double d = r.duration;
    int laps;  // laps fully played
    double pos = 0.0;
    if (d <= 0.0) {
        // A zero-length finite tween ends at once; an endless one holds its end value.
        laps = r.endless() ? 0 : r.loops;
    } else {
        // At 2.5 seconds, laps of 1 second give 2 full laps and 0.5 into the third. The cap comes
        // before the cast, since converting a double beyond int's range is undefined.
        laps = static_cast<int>(std::min(std::floor(t / d), static_cast<double>(INT_MAX - 1)));
        pos = t - laps * d;
    }
    const bool complete = !r.endless() && laps >= r.loops;
    // Time past the end is cut to the last lap: with 3 loops, 3.2 seconds renders lap index 2 at
    // share 1, not lap 3 at 0.2.
    if (complete) laps = r.loops;

    if (complete || d <= 0.0) Render(r, complete ? r.loops - 1 : laps, 1.0f);
    else Render(r, laps, static_cast<float>(pos / d));
    if (!r.alive) return;

    // One long frame may pass several laps, and each gets its callback: going from 1 completed lap
    // to 3 fires twice.
    for (int k = r.completedLoops; k < laps; ++k) {
        r.completedLoops = k + 1;
        if (!Fire(r, &TweenRecord::onStepComplete)) return;
    }
    r.completedLoops = laps;

    if (complete && !r.complete) {
        r.complete = true;
        if (!Fire(r, &TweenRecord::onComplete)) return;
        if (r.parent == TweenRecord::kNoParent && r.autoKill) {
            if (!Fire(r, &TweenRecord::onKill)) return;
            Drop(r);
        }
    } else if (!complete) {
        // A parent can move a finished child back from its end; it then counts as unfinished, and
        // onComplete can fire again on the next pass.
        r.complete = false;
    }
}

// Laps count from 0, so in a yoyo the odd ones run back: lap 1 at share 0.25 becomes 0.75, and two
// laps end at the start value.
void TweenRunner::Render(TweenRecord& r, int lap, float share) {
    // A back-and-forth lap runs the curve mirrored in time.
    if (r.loopType == LoopType::Yoyo && lap % 2 == 1) share = 1.0f - share;
    if (r.kind == TweenKind::Sequence) {
        RenderSequence(r, lap, share);
        return;
    }
    if (r.targetLost()) return;
    const float e = Easing::Evaluate(r.ease, share, r.overshoot, r.period);
    r.Apply(e, r.loopType == LoopType::Incremental ? lap : 0);
}

// ---- Sequences ----

void TweenRunner::RenderSequence(TweenRecord& s, int lap, float share) {
    const float to = Easing::Evaluate(s.ease, share, s.overshoot, s.period) * s.duration;
    if (lap != s.sequenceLap) {
        // Finish the lap that ended, then start the new one from its own end.
        const bool wasBackwards = s.loopType == LoopType::Yoyo && s.sequenceLap % 2 == 1;
        // In a restart loop of 2 seconds, a playhead at 1.8 first goes to 2.0 so that the last
        // entries finish; then the children are rewound and it continues from 0. A yoyo turns
        // round at 2.0 without rewinding.
        MoveChildren(s, s.sequenceTime, wasBackwards ? 0.0f : s.duration);
        if (!s.alive) return;
        s.sequenceTime = wasBackwards ? 0.0f : s.duration;
        if (s.loopType != LoopType::Yoyo) {
            RewindChildren(s);
            s.sequenceTime = 0.0f;
            s.lapStart = true;
        }
        s.sequenceLap = lap;
    }
    MoveChildren(s, s.sequenceTime, to);
    s.sequenceTime = to;
}

void TweenRunner::MoveChildren(TweenRecord& s, float from, float to) {
    if (from == to && !s.lapStart) return;
    const bool forward = to >= from;
    const bool atLapStart = s.lapStart;
    s.lapStart = false;
    const int n = static_cast<int>(s.entries.size());
    for (int k = 0; k < n; ++k) {
        const SequenceEntry& e = s.entries[forward ? k : n - 1 - k];
        if (e.callback) {
            // Forward, the step excludes `from` and includes `to`, so a callback at 1.0 fires on
            // the step from 0.9 to 1.0 and not again from 1.0 to 1.1. The first step of a lap
            // includes `from` as well, or a callback at 0 would be missed. Backward mirrors this.
            const bool crossed = forward ? (e.time > from || (atLapStart && e.time >= from)) && e.time <= to
                                         : e.time < from && e.time >= to;
            if (crossed) {
                // Entries stay put until the pool reclaims the record, even if this kills it.
                e.callback();
                if (!s.alive) return;
            }
            continue;
        }
        TweenRecord* c = records_[e.index].get();
        if (!c->alive || c->generation != e.generation) continue;
        double local = static_cast<double>(to) - e.time;
        // Forward, children still ahead wait unstarted. Backward, a reached child whose time now
        // lies ahead is clamped to 0 below, which returns it to its start.
        if (forward ? local < 0.0 : !c->reached) continue;
        local = std::clamp(local, 0.0, c->span());
        // A child resting at its end is not written again, so it does not keep overwriting a later
        // child on the same property.
        if (c->reached && local == c->lastLocal) continue;
        c->reached = true;
        c->lastLocal = local;
        GotoChild(*c, local);
        if (!s.alive) return;
    }
}

void TweenRunner::GotoChild(TweenRecord& c, double local) {
    // Within the delay an unstarted child stays unstarted, so its start value is read only
    // afterwards; a started one goes back to its start.
    if (local < c.delay) {
        if (c.started) Goto(c, 0.0);
        return;
    }
    Goto(c, local - c.delay);
}

// Last to first, so the earliest start value is written last: after a move from 0 to 1 and another
// from 1 to 2, the second restores 1 and then the first restores 0. `started` stays set, so the
// next lap reuses the start values already read.
void TweenRunner::RewindChildren(TweenRecord& s) {
    for (auto it = s.entries.rbegin(); it != s.entries.rend(); ++it) {
        if (it->callback) continue;
        TweenRecord* c = records_[it->index].get();
        if (!c->alive || c->generation != it->generation || !c->reached) continue;
        if (c->started) Goto(*c, 0.0);
        if (c->kind == TweenKind::Sequence) {
            RewindChildren(*c);
            c->sequenceTime = 0.0f;
            c->sequenceLap = 0;
            c->lapStart = true;
        }
        c->reached = false;
        c->lastLocal = -1.0;
    }
}

bool TweenRunner::Insert(TweenRecord& s, float time, const Tween& child, bool join) {
    TweenRecord* c = child.record();
    const char* what = nullptr;
    if (s.started) what = "the sequence has already started";
    else if (!c) what = "the tween is no longer running";
    else if (c == &s) what = "a sequence cannot hold itself";
    else if (c->parent != TweenRecord::kNoParent) what = "the tween is already in a sequence";
    else if (c->started) what = "the tween has already started";
    if (what) {
        Log::Warning("Sequence: a tween was not added: ", what);
        return false;
    }
    if (c->endless()) {
        Log::Warning("Sequence: an endless tween plays one lap inside a sequence");
        c->loops = 1;
    }
    if (join) time = s.lastInsertTime;
    time = std::max(0.0f, time);
    // From here only the sequence moves the child: Advance skips records with a parent, the delay
    // counts as timeline time, and onPlay does not fire.
    c->parent = static_cast<int>(s.index);
    c->delayElapsed = 0.0;
    c->playPending = false;
    s.lastInsertTime = time;
    // A child at 1.0 with a delay of 0.5 and 2 laps of 1 second needs a sequence of at least 3.5.
    s.duration = std::max(s.duration, time + static_cast<float>(c->span()));
    SequenceEntry entry;
    entry.time = time;
    entry.index = child.index_;
    entry.generation = child.generation_;
    // Keeps entries sorted by time, with a new one after those at the same time, so equal times
    // play forward in the order added.
    auto at = std::upper_bound(s.entries.begin(), s.entries.end(), time,
                               [](float t, const SequenceEntry& e) { return t < e.time; });
    s.entries.insert(at, std::move(entry));
    dirty_ = true;
    return true;
}

void TweenRunner::InsertCallback(TweenRecord& s, float time, std::function<void()> fn) {
    if (s.started) {
        Log::Warning("Sequence: a callback was not added: the sequence has already started");
        return;
    }
    if (!fn) return;
    time = std::max(0.0f, time);
    SequenceEntry entry;
    entry.time = time;
    entry.callback = std::move(fn);
    auto at = std::upper_bound(s.entries.begin(), s.entries.end(), time,
                               [](float t, const SequenceEntry& e) { return t < e.time; });
    s.entries.insert(at, std::move(entry));
    s.duration = std::max(s.duration, time);
}

void TweenRunner::AppendInterval(TweenRecord& s, float seconds) {
    if (s.started) return;
    s.duration += std::max(0.0f, seconds);
}

void TweenRunner::PrependInterval(TweenRecord& s, float seconds) {
    if (s.started) return;
    seconds = std::max(0.0f, seconds);
    for (SequenceEntry& e : s.entries) e.time += seconds;
    s.lastInsertTime += seconds;
    s.duration += seconds;
}

// ---- One tween ----

void TweenRunner::CompleteNow(TweenRecord& r) {
    if (!StartIfDue(r)) return;
    // The last lap is rendered, so two yoyo laps finish at the start value. An endless tween
    // finishes its current lap. Skipped laps fire no onStepComplete.
    const int lap = r.endless() ? r.completedLoops : std::max(0, r.loops - 1);
    Render(r, lap, 1.0f);
    if (!r.alive) return;
    r.completedLoops = r.endless() ? r.completedLoops + 1 : r.loops;
    r.complete = true;
    Fire(r, &TweenRecord::onComplete);
}

void TweenRunner::Kill(TweenRecord& r, bool complete) {
    if (!r.alive) return;
    if (r.parent != TweenRecord::kNoParent) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence, not alone");
        return;
    }
    if (complete && !r.complete && !r.targetLost()) {
        CompleteNow(r);
        if (!r.alive) return;
    }
    if (!Fire(r, &TweenRecord::onKill)) return;
    Drop(r);
}

void TweenRunner::Pause(TweenRecord& r) {
    if (r.parent != TweenRecord::kNoParent) return;
    r.paused = true;
}

void TweenRunner::Play(TweenRecord& r) {
    if (r.parent != TweenRecord::kNoParent || !r.paused) return;
    r.paused = false;
    r.playPending = true;
}

void TweenRunner::Rewind(TweenRecord& r) {
    if (r.parent != TweenRecord::kNoParent) return;
    // Before the start there is no start value to restore. `started` stays set, so a replay waits
    // out the delay again but neither rereads that value nor fires onStart.
    if (r.started) {
        Render(r, 0, 0.0f);
        if (!r.alive) return;
    }
    r.elapsed = 0.0;
    r.delayElapsed = 0.0;
    r.delayDone = false;
    r.completedLoops = 0;
    r.complete = false;
    r.paused = true;
}

// The new generation cuts off existing handles at once, while the record keeps its contents until
// Compact, because callers up the stack may still hold a reference to it. Clearing `alive` first
// means a second Drop cannot queue the record twice.
void TweenRunner::Drop(TweenRecord& r) {
    if (!r.alive) return;
    r.alive = false;
    ++r.generation;
    for (const SequenceEntry& e : r.entries) {
        if (e.callback) continue;
        TweenRecord& c = *records_[e.index];
        if (c.alive && c.generation == e.generation) Drop(c);
    }
    pendingFree_.push_back(r.index);
    dirty_ = true;
}

bool TweenRunner::Fire(TweenRecord& r, std::function<void()> TweenRecord::*slot) {
    std::function<void()>& fn = r.*slot;
    if (!fn) return r.alive;
    if (slot == &TweenRecord::onComplete && r.completeGuard && !r.completeGuard->target) return r.alive;
    const uint32_t generation = r.generation;
    // Moved out while it runs, so that a callback may replace itself safely.
    std::function<void()> call = std::move(fn);
    // A moved-from function has an unspecified state, so the slot is cleared explicitly. While it
    // is empty, a Kill from inside onKill finds nothing to fire and just drops the record; the
    // outer call then sees the death and returns false.
    fn = nullptr;
    call();
    if (!r.alive || r.generation != generation) return false;
    if (!fn) fn = std::move(call);
    return true;
}

// Dead records leave `order_` in the same pass that frees them. If an index stayed behind and its
// record were reused, the new tween would be listed twice and advance twice a frame.
void TweenRunner::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    std::erase_if(order_, [this](uint32_t i) {
        const TweenRecord& r = *records_[i];
        return !r.alive || r.parent != TweenRecord::kNoParent;
    });
    for (uint32_t i : pendingFree_) {
        records_[i]->Reset();
        free_.push_back(i);
    }
    pendingFree_.clear();
}

// ---- Groups ----

template <class Match>
int TweenRunner::ForEachRoot(Match match, const std::function<void(TweenRecord&)>& act) {
    int count = 0;
    // Tweens made by the callbacks of this pass are left alone.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenRecord& r = *records_[order_[i]];
        // Checked at each turn, because a callback run for an earlier tween may have killed this
        // one or put it in a sequence.
        if (!r.alive || r.parent != TweenRecord::kNoParent || !match(r)) continue;
        ++count;
        act(r);
    }
    return count;
}

int TweenRunner::Kill(const TweenId& id, bool complete) {
    // An empty id selects nothing, rather than the tweens that were never given an id.
    if (id.empty()) return 0;
    return ForEachRoot([&](const TweenRecord& r) { return r.id == id; },
                       [&](TweenRecord& r) { Kill(r, complete); });
}

int TweenRunner::KillTarget(const Object& target, bool complete) {
    const Object* other = nullptr;
    if (auto* g = dynamic_cast<const GameObject*>(&target)) other = &g->transform();
    else if (auto* t = dynamic_cast<const Transform*>(&target)) other = &t->gameObject();
    return ForEachRoot(
        [&](const TweenRecord& r) {
            const Object* o = r.target.object();
            // `other` is null when the target is neither a game object nor a transform, so without
            // the null test on `o` tweens that have no target would match it.
            return o && (o == &target || o == other);
        },
        [&](TweenRecord& r) { Kill(r, complete); });
}

int TweenRunner::KillAll(bool complete) {
    return ForEachRoot([](const TweenRecord&) { return true; },
                       [&](TweenRecord& r) { Kill(r, complete); });
}

int TweenRunner::Pause(const TweenId& id) {
    if (id.empty()) return 0;
    return ForEachRoot([&](const TweenRecord& r) { return r.id == id; },
                       [&](TweenRecord& r) { Pause(r); });
}

int TweenRunner::Play(const TweenId& id) {
    if (id.empty()) return 0;
    return ForEachRoot([&](const TweenRecord& r) { return r.id == id; },
                       [&](TweenRecord& r) { Play(r); });
}

}  // namespace platform
