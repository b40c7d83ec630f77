/*
 * Measures a curve once, then finds points on it by distance. Build copies the waypoints and steps
 * through each segment, noting the length travelled so far; PointAt searches those notes for the
 * wanted distance and converts it back to a segment and a position within it. Both take their
 * points from SegmentPoint and rely on the same sample layout, so a change to that layout must be
 * made in both.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

namespace platform {

// The points must not be a view of this path's own waypoint list, which is overwritten here.
void TweenPath::Build(std::span<const Vector3> points, PathType type, bool closed, int resolution) {
    type_ = type;
    closed_ = closed;
    resolution_ = std::max(1, resolution);
    // Each list takes its whole room at once (a reused tween keeps it), not by doubling.
    waypoints_.reserve(points.size() + 1);
    waypoints_.assign(points.begin(), points.end());
    if (closed_ && waypoints_.size() > 1) waypoints_.push_back(waypoints_.front());

    segmentStart_.clear();
    samples_.clear();
    length_ = 0.0f;
    // Cast before subtracting, so an empty list gives -1 and not a huge unsigned number. With
    // fewer than two points the loop is skipped and the length stays 0.
    const int segments = static_cast<int>(waypoints_.size()) - 1;
    const int steps = type_ == PathType::Linear ? 1 : resolution_;
    if (segments > 0) {
        segmentStart_.reserve(static_cast<size_t>(segments));
        samples_.reserve(static_cast<size_t>(segments) * static_cast<size_t>(steps + 1));
    }
    for (int s = 0; s < segments; ++s) {
        segmentStart_.push_back(length_);
        Vector3 prev = waypoints_[s];
        // Each segment opens with a sample of its own, so sample k of segment s sits at s * (steps
        // + 1) + k. Two straight segments of length 3 and 4 give 0, 3, 3, 7.
        samples_.push_back(length_);
        for (int k = 1; k <= steps; ++k) {
            Vector3 p = SegmentPoint(s, static_cast<float>(k) / steps);
            length_ += Vector3::Distance(prev, p);
            samples_.push_back(length_);
            prev = p;
        }
    }
}

void TweenPath::Reserve(size_t points, int resolution) {
    waypoints_.reserve(points + 1);
    // A closed path has as many segments as points, one more than an open one.
    segmentStart_.reserve(points);
    samples_.reserve(points * static_cast<size_t>(std::max(1, resolution) + 1));
}

Vector3 TweenPath::SegmentPoint(int s, float u) const {
    const Vector3& p1 = waypoints_[s];
    const Vector3& p2 = waypoints_[s + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    // The neighbours of the segment; open ends mirror their inner neighbour so the curve
    // leaves and reaches the end points along the first and last segment.
    const int last = static_cast<int>(waypoints_.size()) - 1;
    Vector3 p0, p3;
    // On a closed path the last waypoint repeats the first, so the neighbour before the start is
    // the last but one, and the one after the end is waypoint 1.
    if (s > 0) p0 = waypoints_[s - 1];
    else if (closed_ && last > 1) p0 = waypoints_[last - 1];
    else p0 = p1 * 2.0f - p2;
    if (s + 2 <= last) p3 = waypoints_[s + 2];
    else if (closed_ && last > 1) p3 = waypoints_[1];
    else p3 = p2 * 2.0f - p1;
    const float u2 = u * u, u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1 whatever the neighbours are, so adjoining segments meet at
    // their waypoint.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::PointAt(float percent) const {
    if (waypoints_.empty()) return {};
    if (waypoints_.size() == 1 || length_ <= 0.0f) return waypoints_.front();
    if (percent <= 0.0f) return waypoints_.front();
    if (percent >= 1.0f) return waypoints_.back();
    const float d = percent * length_;
    // Finds the first sample beyond d; the one before it opens the interval. With samples 0, 3, 3,
    // 7 and percent 0.5, d is 3.5 and i is 3, which leads to segment 1, k = 0 and a fraction of
    // 0.125.
    auto it = std::upper_bound(samples_.begin(), samples_.end(), d);
    size_t i = static_cast<size_t>(std::clamp<std::ptrdiff_t>(it - samples_.begin(), 1,
                                                              static_cast<std::ptrdiff_t>(samples_.size()) - 1));
    const int steps = type_ == PathType::Linear ? 1 : resolution_;
    const int perSegment = steps + 1;
    int segment = static_cast<int>((i - 1) / perSegment);
    int k = static_cast<int>((i - 1) % perSegment);
    if (k == steps) {  // the sample ends a segment; the next segment's first sample repeats it
        ++segment;
        k = 0;
        if (segment >= static_cast<int>(waypoints_.size()) - 1) return waypoints_.back();
    }
    const float a = samples_[segment * perSegment + k], b = samples_[segment * perSegment + k + 1];
    // Coinciding points make intervals of no length, which must not be divided by.
    const float frac = b > a ? (d - a) / (b - a) : 0.0f;
    return SegmentPoint(segment, (static_cast<float>(k) + frac) / steps);
}

// The final waypoint starts no segment, so its index, like any beyond it, gives 1.
float TweenPath::WaypointPercent(int i) const {
    if (length_ <= 0.0f || i <= 0) return 0.0f;
    if (i >= static_cast<int>(segmentStart_.size())) return 1.0f;
    return segmentStart_[i] / length_;
}

}  // namespace platform
