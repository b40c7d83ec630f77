#include "scene/screens/WheelFace.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/ui/RectTransform.h"
#include "platform/wheel/WheelMiniGame.h"

using namespace platform;

namespace scene {

void WheelFace::Emit(DrawList& list, const UiDrawContext& context) {
    const RectTransform& rt = rectTransform();
    const Transform& t = transform();
    const Rect r = rt.rect();
    const Vector3 scale = t.lossyScale();
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.space = DrawSpace::Screen;
    item.order = context.sortingOrder;
    item.sprite = sprite;
    item.color = FinalColor(color(), context);
    if (item.color.a <= 0.0f) return;
    const Vector3 centre = t.TransformPoint({r.center().x, r.center().y, 0});
    item.center = {centre.x, centre.y};
    item.size = {r.width * std::fabs(scale.x), r.height * std::fabs(scale.y)};
    item.rotation = t.eulerAngles().z - (wheel ? wheel->angle() : 0.0f);
    item.source = Ref<GameObject>(&gameObject());
    list.Add(std::move(item));
}

}  // namespace scene
