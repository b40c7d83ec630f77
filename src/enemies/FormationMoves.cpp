/*
 * Gives a formation kind the tools for its flight: finding and parking members, starting tweens
 * from spec structs, dealing group 0 out to the other groups, computing point tables, and handing
 * over to the shared LV1_W1_ALL activation. It works on the kind passed to the constructor, and a
 * missing group counts as empty. Flights that end in a cell go through PathThenCell, which records
 * its two tweens in one static table used by every formation; the cell move's callback finds its
 * record there by slot number.
 */
#include "enemies/FormationMoves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/EnemyLevel1_2.h"
#include "enemies/LV1_W1_ALL.h"
#include "enemies/Type_Of_Wave.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

using namespace platform;

FormationMoves::FormationMoves(LV1_W1_ALL& kind) : kind_(kind) {}

Transform* FormationMoves::group(int g) const { return kind_.GroupTransform(g); }

int FormationMoves::count(int g) const {
    Transform* t = group(g);
    return t ? t->childCount() : 0;
}

Transform* FormationMoves::member(int g, int n) const {
    Transform* t = group(g);
    if (t && n >= 0 && n < t->childCount()) return t->GetChild(n);
    // The flag lives on the kind, so one short formation logs a single warning even when several
    // FormationMoves objects ask for missing members.
    if (!kind_.warnedShort_) {
        kind_.warnedShort_ = true;
        const auto* numbered = dynamic_cast<const Type_Of_Wave*>(&kind_);
        Log::Warning("Formation kind ", numbered ? numbered->TypeNumber() : 0, " (", kind_.gameObject().name(),
                     "): group ", g, " holds ", count(g), " members, member ", n,
                     " is asked for; the missing ones are skipped");
    }
    return nullptr;
}

// Missing members are left out, not stored as null, so the result can be shorter than n and its
// positions need not match member numbers.
std::vector<Ref<Transform>> FormationMoves::members(int g, int n) const {
    std::vector<Ref<Transform>> out;
    for (int i = 0; i < n; ++i)
        if (Transform* m = member(g, i)) out.emplace_back(m);
    return out;
}

std::vector<Ref<Transform>> FormationMoves::members(int g) const { return members(g, count(g)); }

void FormationMoves::Park(Transform& m, const Vector3& at, Space space) {
    if (space == Space::World) m.SetPosition(at);
    else m.SetLocalPosition(at);
}

void FormationMoves::ParkGroup(int g, const Vector3& at, Space space) const {
    Transform* t = group(g);
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) Park(*t->GetChild(i), at, space);
}

std::vector<Vector3> FormationMoves::Scaled(std::span<const Vector3> table, float f) {
    std::vector<Vector3> out(table.begin(), table.end());
    for (Vector3& p : out) p = p * f;
    return out;
}

// The returned span views `out`, so it is valid only until that vector is resized or destroyed.
std::span<const Vector3> FormationMoves::ScaledInto(std::span<const Vector3> table, float f, bool mirrored,
                                                    std::vector<Vector3>& out) {
    out.resize(table.size());
    return ScaledInto(table, f, mirrored, std::span<Vector3>(out));
}

// Writes into a buffer of fixed size: points beyond its end are dropped, and the returned span
// covers just the points written.
std::span<const Vector3> FormationMoves::ScaledInto(std::span<const Vector3> table, float f, bool mirrored,
                                                    std::span<Vector3> out) {
    for (size_t i = 0; i < table.size() && i < out.size(); ++i) {
        out[i] = table[i] * f;
        if (mirrored) out[i].x = -out[i].x;
    }
    return out.first(std::min(table.size(), out.size()));
}

std::vector<Vector3> FormationMoves::Mirrored(std::span<const Vector3> table, float f) {
    std::vector<Vector3> out = Scaled(table, f);
    for (Vector3& p : out) p.x = -p.x;
    return out;
}

Tween FormationMoves::Move(Transform& t, const Vector3& to, const MoveSpec& spec) {
    Tween tween = spec.space == Space::World ? Tweens::Move(t, to, spec.duration)
                                             : Tweens::LocalMove(t, to, spec.duration);
    if (spec.delay > 0.0f) tween.SetDelay(spec.delay);
    if (spec.ease) tween.SetEase(*spec.ease);
    return tween;
}

Tween FormationMoves::Path(Transform& t, std::span<const Vector3> points, const PathSpec& spec) {
    PathOptions options;
    options.type = spec.curve;
    options.resolution = spec.resolution;
    options.closed = spec.closed;
    Tween tween = spec.space == Space::World ? Tweens::Path(t, points, spec.duration, options)
                                             : Tweens::LocalPath(t, points, spec.duration, options);
    if (spec.delay > 0.0f) tween.SetDelay(spec.delay);
    if (spec.ease) tween.SetEase(*spec.ease);
    // Counts of 0 and 1 need no loop setting; a negative count is passed on, and RestartLoop uses
    // -1 to repeat without end.
    if (spec.loops < 0 || spec.loops > 1) tween.SetLoops(spec.loops, spec.loopType);
    return tween;
}

// The spawner is expected on the second child of the kind's parent. An inactive one counts as
// none, which makes every policy except WithoutSpawner refuse the handover.
EnemyLevel1_2* FormationMoves::Spawner() const {
    Transform* parent = kind_.transform().parent();
    if (!parent || parent->childCount() < 2) return nullptr;
    GameObject& o = parent->GetChild(1)->gameObject();
    return o.activeInHierarchy() ? o.GetComponent<EnemyLevel1_2>() : nullptr;
}

bool FormationMoves::Allows(Policy policy, const EnemyLevel1_2* spawner) {
    switch (policy) {
        case Policy::Always: return spawner != nullptr;
        case Policy::FireKindZero: return spawner && spawner->isdanduoi == 0;
        case Policy::FireKindZeroNoDives: return spawner && spawner->isdanduoi == 0 && !spawner->isfindPlayer;
        case Policy::Never: return false;
        case Policy::WithoutSpawner: return true;
    }
    return false;
}

bool FormationMoves::HandOver(Policy policy, float settle) {
    // Stored before the policy is checked, so the settle time changes even when the handover is
    // refused.
    kind_.delay1 = settle;
    if (!Allows(policy, Spawner())) return false;
    // The qualified name calls the base version directly. A virtual call would run the kind's own
    // OnActivate again, and that is where a kind such as FormationKind calls HandOver from.
    kind_.LV1_W1_ALL::OnActivate();
    return true;
}

void FormationMoves::SplitGroup0(std::span<const int> sizes) const {
    Transform* first = group(0);
    if (!first) return;
    // Group 0 keeps its share at the front; the shares after it leave in order.
    int keep = sizes.empty() ? first->childCount() : sizes[0];
    for (int g = 1; g < static_cast<int>(sizes.size()) && g < LV1_W1_ALL::kGroups; ++g) {
        Transform* to = group(g);
        // Each child that leaves moves the later ones down, so the same index is taken again. With
        // sizes {2, 3} and five members, index 2 is taken three times and members 0 and 1 stay. If
        // the target group is missing, keep advances instead, so that group's share stays in group
        // 0 and the next group gets its own members.
        for (int n = 0; n < sizes[g] && first->childCount() > keep; ++n)
            if (to) first->GetChild(keep)->SetParent(to, true);
            else ++keep;
    }
}

void FormationMoves::SplitGroup0(std::span<const std::vector<int>> lists) const {
    Transform* first = group(0);
    if (!first) return;
    // The indices refer to the order before any move, so the children are copied first. With the
    // list {0, 2}, moving child 0 shifts the rest, and a live index 2 would then pick the original
    // child 3. Members on no list stay in group 0, and list g feeds group g + 1.
    std::vector<Ref<Transform>> before;
    for (int i = 0; i < first->childCount(); ++i) before.emplace_back(first->GetChild(i));
    for (int g = 0; g < static_cast<int>(lists.size()) && g + 1 < LV1_W1_ALL::kGroups; ++g) {
        Transform* to = group(g + 1);
        if (!to) continue;
        for (int index : lists[g])
            if (index >= 0 && index < static_cast<int>(before.size()) && before[index])
                before[index]->SetParent(to, true);
    }
}

// Starts both tweens at once: cellDelay counts from this call, not from the end of the path, so
// the caller chooses how far they overlap.
void FormationMoves::PathThenCell(Transform& m, std::span<const Vector3> path, const PathSpec& spec,
                                  const Vector3& cell, float cellDelay, float cellSeconds, Space cellSpace) {
    Tween flight = Path(m, path, spec);
    // Made after the path, the cell move writes last while both run; at its end the path,
    // should it still run, is ended so that it cannot carry the member out again.
    MoveSpec settle{cellSeconds, cellDelay, {}, cellSpace};
    Tween into = Move(m, cell, settle);
    const uint32_t slot = TakeSettle();
    Settles()[slot] = {flight, into, Ref<Transform>(&m), cell, cellSpace};
    // Only the slot is held, so the callback fits a function's own room.
    into.OnComplete([slot] {
        // The record is moved out and its slot emptied before anything else happens. The table is
        // reached by index each time because it may have grown since the flight began, which would
        // leave a stored pointer dangling.
        Settle done = std::move(Settles()[slot]);
        Settles()[slot] = {};
        done.flight.Kill();
        // The member is set exactly on its cell, whichever tween wrote last.
        if (done.who) Park(*done.who, done.cell, done.space);
    });
}

// A settle whose cell move is gone (complete, killed, or its member destroyed) frees its slot;
// the table keeps its room, so a formation's flights take no new blocks once it has grown.
std::vector<FormationMoves::Settle>& FormationMoves::Settles() {
    static std::vector<Settle> table = [] {
        std::vector<Settle> t;
        t.reserve(256);
        return t;
    }();
    return table;
}

// Touching the table builds it with its reserved room now, so the first flight does not pay for
// that.
void FormationMoves::MakeRoom() { Settles(); }

// Searches for a free slot from just after the last one taken and wraps round, adding a new one
// only when all are busy. A slot counts as free until an active cell move is stored in it, so the
// caller must fill it before taking another.
uint32_t FormationMoves::TakeSettle() {
    std::vector<Settle>& table = Settles();
    static size_t next = 0;
    for (size_t k = 0; k < table.size(); ++k) {
        const size_t i = (next + k) % table.size();
        if (!table[i].into.IsActive()) {
            table[i] = {};
            next = i + 1;
            return static_cast<uint32_t>(i);
        }
    }
    table.emplace_back();
    next = 0;
    return static_cast<uint32_t>(table.size() - 1);
}

// The right member flies the same path reflected in x = 0, with the same timing: a left cell at
// (-1.2, 3, 0) gives a right cell at (1.2, 3, 0).
void FormationMoves::MirroredPairThenCell(Transform& left, Transform& right, std::span<const Vector3> path,
                                          const PathSpec& spec, const Vector3& cell, float cellDelay,
                                          float cellSeconds, Space cellSpace) {
    PathThenCell(left, path, spec, cell, cellDelay, cellSeconds, cellSpace);
    const std::vector<Vector3> mirrored = Mirrored(path);
    PathThenCell(right, mirrored, spec, Vector3(-cell.x, cell.y, cell.z), cellDelay, cellSeconds, cellSpace);
}

Tween FormationMoves::RestartLoop(Transform& m, std::span<const Vector3> path, PathSpec spec) {
    spec.loops = -1;
    spec.loopType = LoopType::Restart;
    return Path(m, path, spec);
}

std::vector<Vector3> FormationMoves::Ring(int n, float radius, const Vector3& centre, float startRadians,
                                          int rotation) {
    std::vector<Vector3> out;
    if (n <= 0) return out;
    out.reserve(n);
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        // Adding n before the second remainder keeps the index in range for negative rotations:
        // with n 8 and rotation -1, point 0 gets index 7, which is 315 degrees past the start
        // angle.
        const int k = ((i + rotation) % n + n) % n;
        const float a = startRadians + step * static_cast<float>(k);
        out.push_back(centre + Vector3(radius * std::cos(a), radius * std::sin(a), 0.0f));
    }
    return out;
}

// Pairs run from the bottom up, left before right: two rows with x 1, bottom 0 and step 0.5 give
// (-1, 0), (1, 0), (-1, 0.5), (1, 0.5).
std::vector<Vector3> FormationMoves::ColumnPairs(int rows, float x, float bottom, float step) {
    std::vector<Vector3> out;
    for (int r = 0; r < rows; ++r) {
        const float y = bottom + step * static_cast<float>(r);
        out.emplace_back(-x, y, 0.0f);
        out.emplace_back(x, y, 0.0f);
    }
    return out;
}

std::vector<Vector3> FormationMoves::BentArc(const Vector3& from, const Vector3& to, float bend, int samples) {
    std::vector<Vector3> out;
    // At least two samples are needed, as the parameter below is divided by samples - 1.
    if (samples < 2) samples = 2;
    const Vector3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The left normal of the chord; a chord of no length bends nowhere.
    const Vector3 normal = length > 0.0f ? Vector3(-d.y / length, d.x / length, 0.0f) : Vector3();
    for (int i = 0; i < samples; ++i) {
        // From (0, 0) to (2, 0) with bend 1 and three samples, the middle one has t 0.5 and lands
        // on (1, 1). A negative bend curves to the other side.
        const float t = static_cast<float>(i) / static_cast<float>(samples - 1);
        // A parabola through both ends, `bend` high in the middle.
        out.push_back(from + d * t + normal * (4.0f * bend * t * (1.0f - t)));
    }
    return out;
}
