#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Drawable.h"

namespace platform {

struct Color;
class DrawList;
struct DrawItem;
struct Material;

// The base of every world renderer: it draws while active and enabled, on a sorting
// layer (by name) and at an order within that layer.
class Renderer : public Component, public Drawable {
public:
    int sortingOrder = 0;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    // The layer's place relative to "Default".
    int sortingLayerValue() const;

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    // Fills the fields every renderer shares: space, layer, order and source.
    void Stamp(DrawItem& item) const;
    // A new stamped line item, painted with the material and blending colour and width
    // from its start to its end; lines and trails paint alike. Its point list has room for
    // `points` when a spare one does.
    DrawItem& NewLineItem(DrawList& list, const Material& material, const Color& startColor,
                          const Color& endColor, float startWidth, float endWidth, size_t points = 0) const;

private:
    std::string sortingLayerName_ = "Default";
    mutable class SortingLayers* layers_ = nullptr;
    mutable int layerValue_ = 0;
    mutable unsigned layerGeneration_ = 0;  // 0: not looked up yet
};

}  // namespace platform
