#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

// A curve through a list of points, walked at constant speed: PointAt(0.5) is half way along
// its length. Catmull-Rom curves pass through every point; linear paths are straight segments.
// The path owns its points, so later changes to the caller's list do not reach it.
class TweenPath {
public:
    // `points` are the waypoints in order, the first being where the path starts.
    void Build(std::span<const Vector3> points, PathType type, bool closed, int resolution);

    // Room for a curve through `points` points at `resolution`, so a later Build up to that
    // size takes nothing.
    void Reserve(size_t points, int resolution);

    Vector3 PointAt(float percent) const;
    float length() const { return length_; }
    const std::vector<Vector3>& waypoints() const { return waypoints_; }
    // The share of the length at which waypoint `i` is reached.
    float WaypointPercent(int i) const;

private:
    Vector3 SegmentPoint(int segment, float u) const;

    std::vector<Vector3> waypoints_;  // closed paths end with the start point again
    std::vector<float> segmentStart_;  // length at which each segment starts
    std::vector<float> samples_;       // cumulative length at each sample, `resolution` + 1 per segment
    PathType type_ = PathType::CatmullRom;
    bool closed_ = false;
    int resolution_ = 10;
    float length_ = 0.0f;
};

}  // namespace platform
