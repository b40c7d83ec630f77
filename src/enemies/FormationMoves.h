#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

class EnemyLevel1_2;
class LV1_W1_ALL;

// The moves every formation kind is made of, bound to the kind that flies them. A kind
// collects its members through `member`, parks them, starts its moves and paths from the
// builders here, and ends its activation step with `HandOver`.
class FormationMoves {
public:
    // Coordinates a park, move or path is given in.
    enum class Space { World, Group };

    // When a kind runs the base's option after its entrance.
    enum class Policy {
        Always,              // whenever the spawner is there
        FireKindZero,        // only when the wave fires single shots (`isdanduoi` 0)
        FireKindZeroNoDives, // and its members do not dive at the ship (`isfindPlayer` false)
        Never,               // the kind loops on its own paths
        WithoutSpawner,      // always, even when the spawner is missing
    };

    // A move tween: seconds, start delay, ease (the library's default when unset) and space.
    struct MoveSpec {
        float duration = 1.0f;
        float delay = 0.0f;
        std::optional<platform::Ease> ease;
        Space space = Space::World;
    };

    // A path move from where the member stands through the points: the curve, samples per
    // segment, closed (back to the start), start delay, ease, loops (-1 endless) and space.
    struct PathSpec {
        float duration = 1.0f;
        platform::PathType curve = platform::PathType::CatmullRom;
        int resolution = 10;
        bool closed = false;
        float delay = 0.0f;
        std::optional<platform::Ease> ease;
        int loops = 0;  // 0 and 1: one lap
        platform::LoopType loopType = platform::LoopType::Restart;
        Space space = Space::World;
    };

    explicit FormationMoves(LV1_W1_ALL& kind);

    // Members. `group(g)` is null for a missing group; `member(g, n)` is null past the
    // group's count and then warns once per activation, naming the kind, group and counts.
    platform::Transform* group(int g) const;
    int count(int g) const;
    platform::Transform* member(int g, int n) const;
    // The first `n` members of group g (fewer, warned through `member`, when it holds fewer).
    std::vector<platform::Ref<platform::Transform>> members(int g, int n) const;
    // Every member of group g, in child order.
    std::vector<platform::Ref<platform::Transform>> members(int g) const;

    // Parking: a member, or every member of a group, placed at once (off screen as a rule).
    static void Park(platform::Transform& m, const platform::Vector3& at, Space space = Space::World);
    void ParkGroup(int g, const platform::Vector3& at, Space space = Space::World) const;

    // Point tables: a fresh copy scaled by `f`, and one also mirrored in x (x := -x).
    static std::vector<platform::Vector3> Scaled(std::span<const platform::Vector3> table, float f);
    static std::vector<platform::Vector3> Mirrored(std::span<const platform::Vector3> table, float f = 1.0f);
    // The same into a kept list, for flights started all through a battle.
    static std::span<const platform::Vector3> ScaledInto(std::span<const platform::Vector3> table, float f,
                                                         bool mirrored, std::vector<platform::Vector3>& out);
    // And into room the caller holds (a path on the stack), as long as the table.
    static std::span<const platform::Vector3> ScaledInto(std::span<const platform::Vector3> table, float f,
                                                         bool mirrored, std::span<platform::Vector3> out);
    // The table of flights that settle into their cells, made with the level: its first
    // flight is otherwise in battle.
    static void MakeRoom();

    // Moves and paths on a member or a group.
    static platform::Tween Move(platform::Transform& t, const platform::Vector3& to, const MoveSpec& spec);
    static platform::Tween Path(platform::Transform& t, std::span<const platform::Vector3> points,
                                const PathSpec& spec);

    // The wave's spawner: child 1 of the formation object's parent, when it is active.
    EnemyLevel1_2* Spawner() const;

    // Ends a kind's activation step: `delay1` := `settle`, then, when the policy allows,
    // the base's activation step (the option after `settle` s, the lightning 2 s later).
    // True when the base took over.
    bool HandOver(Policy policy, float settle);
    // Whether the policy lets the base take over for this spawner (null: none found).
    static bool Allows(Policy policy, const EnemyLevel1_2* spawner);

    // Shared figures.

    // Splits group 0 in order: the first sizes[0] members stay, the next sizes[1] go to
    // group 1, and so on; members beyond the sizes stay in group 0.
    void SplitGroup0(std::span<const int> sizes) const;
    // Splits group 0 by member indexes (as they stand before the split): the members of
    // lists[i] go, in list order, to group i + 1; indexes past the count are skipped.
    void SplitGroup0(std::span<const std::vector<int>> lists) const;

    // A path, then a move into its cell: the cell move starts `cellDelay` s after the path
    // began and takes `cellSeconds`; the member ends in the cell however the two overlap.
    static void PathThenCell(platform::Transform& m, std::span<const platform::Vector3> path, const PathSpec& spec,
                             const platform::Vector3& cell, float cellDelay, float cellSeconds,
                             Space cellSpace = Space::World);
    // The same for two members, the second flying the figure mirrored in x.
    static void MirroredPairThenCell(platform::Transform& left, platform::Transform& right,
                                     std::span<const platform::Vector3> path, const PathSpec& spec,
                                     const platform::Vector3& cell, float cellDelay, float cellSeconds,
                                     Space cellSpace = Space::World);
    // An endless loop of the path, each lap starting again where the first began.
    static platform::Tween RestartLoop(platform::Transform& m, std::span<const platform::Vector3> path,
                                       PathSpec spec);

    // A ring of n points of `radius` around `centre`, the first at `startRadians`, turning
    // counter-clockwise; `rotation` starts the list at point `rotation` (the base's Way2).
    static std::vector<platform::Vector3> Ring(int n, float radius, const platform::Vector3& centre = {},
                                               float startRadians = 0.0f, int rotation = 0);
    // Two columns at x = ±`x` from `bottom` up, `rows` cells `step` apart: left, right,
    // left, right, ... from the bottom row.
    static std::vector<platform::Vector3> ColumnPairs(int rows, float x, float bottom, float step);
    // `samples` points on an arc from `from` to `to` (both included), its middle pushed
    // `bend` units to the left of the line from `from` to `to` (negative: to the right).
    static std::vector<platform::Vector3> BentArc(const platform::Vector3& from, const platform::Vector3& to,
                                                  float bend, int samples);

private:
    // What a flight that settles into its cell does at the end, kept in a table.
    struct Settle {
        platform::Tween flight;
        platform::Tween into;
        platform::Ref<platform::Transform> who;
        platform::Vector3 cell;
        Space space = Space::World;
    };
    static std::vector<Settle>& Settles();
    static uint32_t TakeSettle();

    LV1_W1_ALL& kind_;
};
