/*
 * Holds a polyline's points behind checked indices and, when the draw list asks, writes them into
 * one line item in world x and y.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"

namespace platform {

// A negative count empties the line; shrinking drops points from the end, and growing keeps those
// already set.
void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(0, count))); }

bool LineRenderer::ValidIndex(int index, const char* what) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error("LineRenderer on ", gameObject().name(), ": ", what, " index ", index,
               " is outside 0..", positionCount() - 1);
    return false;
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (ValidIndex(index, "SetPosition")) points_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // A refused index yields a default vector, so callers can't tell it from a real point by the
    // value.
    return ValidIndex(index, "GetPosition") ? points_[static_cast<size_t>(index)] : Vector3();
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) { points_ = points; }

void LineRenderer::EmitDrawItems(DrawList& list) {
    // Besides skipping lines too short to show, this keeps the front() calls below valid.
    if (points_.size() < 2) return;
    const Transform& t = transform();
    DrawItem& item = NewLineItem(list, material, startColor, endColor, startWidth * widthMultiplier,
                                 endWidth * widthMultiplier);
    for (const Vector3& p : points_) {
        Vector3 w = useWorldSpace ? p : t.TransformPoint(p);
        item.points.push_back({w.x, w.y});
    }
    // Closing repeats the first point, so a triangle's three points become four.
    if (loop) item.points.push_back(item.points.front());
    // One depth serves the whole line, taken from its first point.
    Vector3 first = useWorldSpace ? points_.front() : t.TransformPoint(points_.front());
    item.center = {first.x, first.y};
    item.z = first.z;
}

}  // namespace platform
