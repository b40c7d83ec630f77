/*
 * Turns an image into one sprite item of the draw list. Emit takes size and centre from the
 * rectangle and transform, the colour from the graphic and the context's alpha, and shrinks the
 * picture if its aspect must be kept. SetNativeSize uses the same sprite size table to size the
 * rectangle itself.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSpriteSizes.h"

namespace platform {

void Image::SetNativeSize() {
    auto size = world().Module<UiSpriteSizes>().Find(sprite);
    if (!size) {
        Log::Debug("Image \"", gameObject().name(), "\": no size known for sprite \"", sprite,
                   "\"; its size is kept");
        return;
    }
    RectTransform& rt = rectTransform();
    // With both anchors at one point the parent's size adds nothing, so sizeDelta alone sets the
    // size of a rectangle that is not driven.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(*size);
}

void Image::Emit(DrawList& list, const UiDrawContext& context) {
    const RectTransform& rt = rectTransform();
    const Transform& t = transform();
    Rect r = rt.rect();
    Vector3 scale = t.lossyScale();

    const Color final = FinalColor(color(), context);
    if (final.a <= 0.0f) return;  // invisible; it may still catch pointers
    // Filled in its slot, whose sprite name keeps its room from earlier frames.
    DrawItem& item = list.NewItem();
    item.kind = DrawKind::Sprite;
    item.space = DrawSpace::Screen;
    item.order = context.sortingOrder;
    item.sprite.assign(sprite);
    item.color = final;
    // Size stays positive under a mirroring scale; the flip flags below carry the sign.
    Vector2 size(r.width * std::fabs(scale.x), r.height * std::fabs(scale.y));
    if (preserveAspect && size.x > 0 && size.y > 0) {
        if (auto native = world().Module<UiSpriteSizes>().Find(sprite); native && native->x > 0 && native->y > 0) {
            float aspect = native->x / native->y;
            // A 200 x 100 slot with a square sprite has ratio 2 against aspect 1, so its width
            // drops to 100. A slot that is too tall loses height instead.
            if (size.x / size.y > aspect) size.x = size.y * aspect;
            else size.y = size.x / aspect;
        }
    }
    Vector3 centre = t.TransformPoint({r.center().x, r.center().y, 0});
    item.center = {centre.x, centre.y};
    item.size = size;
    item.rotation = t.eulerAngles().z + Turn();
    item.flipX = scale.x < 0;
    item.flipY = scale.y < 0;
    if (type == ImageType::Filled) {
        item.fill = fillAmount < 0 ? 0.0f : (fillAmount > 1 ? 1.0f : fillAmount);
        item.fillMethod = fillMethod == FillMethod::Horizontal ? 1 : fillMethod == FillMethod::Vertical ? 2 : 3;
    }
    item.source = &gameObject();
}

}  // namespace platform
