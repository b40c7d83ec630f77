/*
 * Deals group 0 into five-member sub-groups and flies two of them as mirror images. `Split` fills
 * the slots that `Park` and `Fly` then read, and both skip empty ones. The two file-level lists
 * are shared by every flight, so their contents last only until the next scaling.
 */
#include "enemies/PairFlight.h"

#include "enemies/FormationMoves.h"

using namespace platform;

namespace {
// Kept lists: the paths copy their points.
std::vector<Vector3> scaled, flipped;
}  // namespace

// Reserving never shrinks a list, so after the loop each one has room for the longest table.
void PairFlight::MakeRoom(std::initializer_list<std::span<const Vector3>> tables) {
    for (std::span<const Vector3> table : tables) {
        scaled.reserve(table.size());
        flipped.reserve(table.size());
    }
}

// Stops at `n` or the size of `all`, whichever is smaller. Member 7 goes to sub-group 1, slot 2; a
// member whose sub-group is past `subs` is still kept in `all`.
void PairFlight::Split(const FormationMoves& moves, int n, std::span<Ref<Transform>> all, std::span<SubGroup> subs) {
    for (int i = 0; i < n && i < static_cast<int>(all.size()); ++i) {
        all[i] = moves.member(0, i);
        const size_t s = static_cast<size_t>(i / 5);
        if (s < subs.size()) subs[s][i % 5] = all[i];
    }
}

void PairFlight::Park(std::span<const Ref<Transform>> all, const Vector3& at) {
    for (const Ref<Transform>& m : all)
        if (m) FormationMoves::Park(*m, at);
}

std::vector<Vector3> PairFlight::Copy(std::span<const Vector3> table, float f) {
    return FormationMoves::Scaled(table, f);
}

// `leg.points` must hold at least one point, since a member is parked on the first.
void PairFlight::Fly(const SubGroup& a, const SubGroup& b, const Leg& leg, float f, float T) {
    FormationMoves::PathSpec spec;
    spec.duration = T + leg.pathSeconds;
    spec.ease = Ease::Linear;
    for (int i = 0; i < 5; ++i) {
        const float step = leg.memberStep * static_cast<float>(i);
        spec.delay = step;
        const float y = (leg.top + leg.rowStep * static_cast<float>(i)) * f;
        const std::span<const Vector3> path = FormationMoves::ScaledInto(leg.points, f, false, scaled);
        if (Transform* m = a[i].get()) {
            FormationMoves::Park(*m, path.front());
            // With the default leg, slot 3 starts its path at 0.3 s and its cell move at 4.3 s,
            // which is also when the path ends if `T` is 0.
            FormationMoves::PathThenCell(*m, path, spec, Vector3(leg.x * f, y, 0.0f), step + leg.cellDelay,
                                         leg.cellSecondsA);
        }
        // Goes to a second list so that side A's points are not overwritten.
        const std::span<const Vector3> mirrored = FormationMoves::ScaledInto(leg.points, f, true, flipped);
        if (Transform* m = b[i].get()) {
            FormationMoves::Park(*m, mirrored.front());
            FormationMoves::PathThenCell(*m, mirrored, spec, Vector3(-leg.x * f, y, 0.0f), step + leg.cellDelay,
                                         leg.cellSecondsB);
        }
    }
}
