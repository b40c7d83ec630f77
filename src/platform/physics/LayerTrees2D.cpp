/*
 * Keeps fixtures in per-layer trees along with a count and a bit for each layer. Add and Remove
 * must be paired with the same layer, since a proxy id means something only in the tree that made
 * it.
 */
#include "platform/physics/LayerTrees2D.h"

namespace platform {

b2AABB LayerTrees2D::BoxOf(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

void LayerTrees2D::Reserve() {
    for (auto& tree : trees_)
        if (!tree) tree = std::make_unique<b2DynamicTree>();
}

int32 LayerTrees2D::Add(int layer, b2Fixture& fixture) {
    auto& tree = trees_[static_cast<size_t>(layer)];
    if (!tree) tree = std::make_unique<b2DynamicTree>();
    ++counts_[static_cast<size_t>(layer)];
    inUse_ |= 1u << layer;
    return tree->CreateProxy(BoxOf(fixture), &fixture);
}

void LayerTrees2D::Remove(int layer, int32 proxy) {
    trees_[static_cast<size_t>(layer)]->DestroyProxy(proxy);
    // The last fixture's removal clears the bit, so queries skip the layer; the empty tree stays
    // for reuse.
    if (--counts_[static_cast<size_t>(layer)] == 0) inUse_ &= ~(1u << layer);
}

void LayerTrees2D::Move(int layer, int32 proxy, const b2Fixture& fixture, b2Vec2 displacement) {
    trees_[static_cast<size_t>(layer)]->MoveProxy(proxy, BoxOf(fixture), displacement);
}

}  // namespace platform
