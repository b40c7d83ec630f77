/*
 * Releases two sub-groups slot by slot along one path, with side B mirrored. `Fly` pairs the slots
 * and `FlyOne` scales, parks and queues a single member, so it can also be called alone.
 */
#include "enemies/PairedRelease.h"

#include <vector>

#include "enemies/FormationMoves.h"

using namespace platform;

namespace {
// A fresh scaled copy each time, so a reused formation flies the same figure; the path
// copies it, so one kept list serves every flight.
std::vector<Vector3> scratch;
}  // namespace

void PairedRelease::MakeRoom(std::span<const PairedRelease> pairs) {
    for (const PairedRelease& pair : pairs) scratch.reserve(pair.path.size());
}

void PairedRelease::Fly(std::span<const Ref<Transform>> a, std::span<const Ref<Transform>> b, float T,
                        float f) const {
    // `rows` sets how many slots fly, even when `slide` is false and its heights go unused.
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i) {
        if (i < static_cast<int>(a.size()) && a[i]) FlyOne(*a[i], i, false, T, f);
        if (i < static_cast<int>(b.size()) && b[i]) FlyOne(*b[i], i, true, T, f);
    }
}

void PairedRelease::FlyOne(Transform& m, int i, bool sideB, float T, float f) const {
    // Also covers direct calls: `rows[i]` needs a valid slot and `points.front()` a non-empty
    // path.
    if (i < 0 || i >= static_cast<int>(rows.size()) || path.empty()) return;
    const std::span<const Vector3> points = FormationMoves::ScaledInto(path, f, sideB, scratch);
    FormationMoves::Park(m, points.front());
    FormationMoves::PathSpec spec;
    spec.duration = T + pathSeconds;
    spec.delay = step * static_cast<float>(i);
    spec.ease = Ease::Linear;
    if (!slide) {
        FormationMoves::Path(m, points, spec);
        return;
    }
    const float x = sideB ? -xA : xA;
    const Vector3 cell(x * f, rows[i] * f, 0.0f);
    // The slide's delay includes the slot's own: by default slot 2 starts its path at 0.2 s and
    // its slide at 4.2 s.
    FormationMoves::PathThenCell(m, points, spec, cell, spec.delay + cellDelay, sideB ? cellSecondsB : cellSecondsA);
}
