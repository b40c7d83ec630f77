/*
 * Enters a component in the world's draw list while it is active, and fills the draw item fields
 * that renderers have in common. The layer number is cached: it is looked up again when the layer
 * table's generation has moved on or this renderer's layer name was set, so an ordinary frame
 * costs one comparison. Derived renderers call the protected helpers on each item they emit.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/SortingLayers.h"

namespace platform {

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    // Table generations start at 1, so 0 differs from the table's and the next read looks the new
    // name up.
    layerGeneration_ = 0;
}

int Renderer::sortingLayerValue() const {
    // The module lives as long as the world, so the pointer is kept for the per-frame path.
    if (!layers_) layers_ = &world().Module<SortingLayers>();
    if (layerGeneration_ != layers_->generation()) {
        layerValue_ = layers_->ValueOf(sortingLayerName_);
        layerGeneration_ = layers_->generation();
    }
    return layerValue_;
}

void Renderer::OnActivate() { world().Module<DrawList>().Register(*this); }

void Renderer::OnDeactivate() {
    // The list may already be gone while the world ends.
    if (auto* list = world().FindModule<DrawList>()) list->Unregister(*this);
}

void Renderer::Stamp(DrawItem& item) const {
    item.space = DrawSpace::World;
    item.sortingLayer = sortingLayerValue();
    item.order = sortingOrder;
    item.source = &gameObject();
}

DrawItem& Renderer::NewLineItem(DrawList& list, const Material& material, const Color& startColor,
                                const Color& endColor, float startWidth, float endWidth, size_t points) const {
    DrawItem& item = list.NewItem();
    Stamp(item);
    item.kind = DrawKind::Line;
    item.points = list.SparePoints(points);
    item.sprite = material.name;
    // The material's colour tints both ends, so the blend between them keeps the same tint.
    item.color = startColor * material.color;
    item.colorEnd = endColor * material.color;
    item.widthStart = startWidth;
    item.widthEnd = endWidth;
    item.textureOffset = material.mainTextureOffset;
    item.textureScale = material.mainTextureScale;
    return item;
}

}  // namespace platform
