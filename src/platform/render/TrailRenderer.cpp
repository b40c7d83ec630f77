/*
 * Records where an object has been and draws that path as one line item. Late in a frame, expired
 * points are dropped first, then a new one is laid if the object has moved far enough. Drawing
 * puts the object's present place ahead of the recorded points, so the ribbon stays attached
 * between two of them.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <bit>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"

namespace platform {

int TrailRenderer::positionCount() const { return static_cast<int>(nodes_.size()); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return nodes_[static_cast<size_t>(index)].position;
}

size_t TrailRenderer::Room() const {
    // The cap keeps a huge time from reserving a huge buffer; 0.5 seconds gives 30 + 2 = 32
    // points.
    const float seconds = time > 0.0f ? std::min(time, 10.0f) : 0.0f;
    return static_cast<size_t>(seconds * 60.0f) + 2;
}

void TrailRenderer::OnActivate() {
    nodes_.clear();
    nodes_.reserve(Room());
    Renderer::OnActivate();
}

void TrailRenderer::OnDeactivate() {
    nodes_.clear();
    Renderer::OnDeactivate();
}

void TrailRenderer::Forget(double now) {
    // Nodes stand in the order they were laid, so the expired ones are together at the front.
    size_t old = 0;
    while (old < nodes_.size() && now - nodes_[old].laidAt > time) ++old;
    if (old) nodes_.erase(nodes_.begin(), nodes_.begin() + static_cast<std::ptrdiff_t>(old));
}

void TrailRenderer::OnLateFrame() {
    double now = world().clock().time();
    Forget(now);
    // Forgetting comes before this check, so a trail that stops emitting still shrinks away.
    if (!emitting) return;
    Vector3 here = transform().position();
    if (nodes_.empty() || Vector3::Distance(nodes_.back().position, here) >= minVertexDistance)
        nodes_.push_back({here, now});
}

void TrailRenderer::EmitDrawItems(DrawList& list) {
    if (nodes_.empty()) return;
    Vector3 here = transform().position();
    // Room for the trail's whole length, in sizes of powers of two that trails of one kind share.
    const size_t room = std::bit_ceil(std::max(Room(), nodes_.size()) + 1);
    // At 0.5 seconds, 32 nodes plus the object make 33 points, rounded up to 64.
    DrawItem& item = NewLineItem(list, material, startColor, endColor, startWidth * widthMultiplier,
                                 endWidth * widthMultiplier, room);
    // Drawn from the object back along its path; the list grows at most once.
    item.points.reserve(room);
    item.points.push_back({here.x, here.y});
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        // A node laid at the present place would only repeat the first point.
        if (it == nodes_.rbegin() && it->position == here) continue;
        item.points.push_back({it->position.x, it->position.y});
    }
    item.center = {here.x, here.y};
    item.z = here.z;
}

}  // namespace platform
