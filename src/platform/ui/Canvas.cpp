/*
 * Lays out, draws and hit-tests a tree of UI objects in three recursive walks over the transforms.
 * UpdateLayout fits a root canvas to the screen and then applies anchors from parent to child.
 * EmitDrawItems runs that layout itself before drawing, while Raycast relies on its caller having
 * done so. Drawing visits parents first and hit-testing goes the opposite way, so what is painted
 * last is asked first.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/device/ScreenState.h"
#include "platform/render/DrawList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// An inactive object is skipped with its whole subtree, which keeps its old placement until a
// layout pass finds it active again.
void ApplyAnchorsBelow(Transform& t) {
    for (Transform* child : t.children()) {
        GameObject& g = child->gameObject();
        if (!g.activeInHierarchy()) continue;
        if (auto* r = g.GetComponent<RectTransform>()) r->ApplyAnchors();
        ApplyAnchorsBelow(*child);
    }
}

// The context is passed by value, so a group's alpha reaches its descendants but not its siblings.
// A group at 0.5 inside another at 0.5 draws at 0.25, or at 0.5 if it ignores its parents.
void EmitTree(Transform& t, DrawList& list, UiDrawContext context) {
    GameObject& g = t.gameObject();
    if (!g.activeInHierarchy()) return;
    if (auto* r = g.GetComponent<RectTransform>()) {
        if (CanvasGroup* group = r->activeGroup())
            context.alpha = group->ignoreParentGroups ? group->alpha() : context.alpha * group->alpha();
        if (context.alpha > 0.0f) {
            for (Graphic* graphic : r->activeGraphics()) graphic->Emit(list, context);
        }
    }
    // Children of a faded-out group still draw when their own group ignores it.
    for (Transform* child : t.children()) EmitTree(*child, list, context);
}

GameObject* RaycastTree(Transform& t, Vector2 p, bool blocks) {
    GameObject& g = t.gameObject();
    if (!g.activeInHierarchy()) return nullptr;
    RectTransform* r = g.GetComponent<RectTransform>();
    if (CanvasGroup* group = r ? r->activeGroup() : nullptr)
        blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
    const auto& children = t.children();
    // Last child first, matching the draw order.
    for (size_t i = children.size(); i-- > 0;) {
        if (GameObject* hit = RaycastTree(*children[i], p, blocks)) return hit;
    }
    // Checked only after the children, because a group below may ignore this one and still take
    // the hit.
    if (!blocks || !r) return nullptr;
    for (Graphic* graphic : r->activeGraphics()) {
        if (graphic->Raycast(p)) return &g;
    }
    return nullptr;
}

}  // namespace

bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        if (p->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

float Canvas::scaleFactor() const {
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->resultingScale() : 1.0f;
    // A zero or negative scale becomes 1, since UpdateLayout and the drop-down divide by the
    // result.
    return s > 0.0f ? s : 1.0f;
}

void Canvas::UpdateLayout() {
    if (isRootCanvas()) {
        const auto& screen = world().Module<ScreenState>();
        Vector2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
        float s = scaleFactor();
        Vector3 centre(size.x * 0.5f, size.y * 0.5f, 0.0f);
        // Written only on change, so that a still canvas keeps its transform's version.
        if (transform().position() != centre) transform().SetPosition(centre);
        Vector3 scale(s, s, 1.0f);
        if (transform().localScale() != scale) transform().SetLocalScale(scale);
        if (transform().rotation() != Quaternion::identity()) transform().SetRotation(Quaternion::identity());
        RectTransform& rt = RectTransform::Of(gameObject());
        rt.SetPivot({0.5f, 0.5f});
        // The size is in layout units: a 1080 by 1920 screen at scale 2 gives 540 by 960, which
        // the transform's scale brings back to full pixels.
        rt.DriveSize(size / s);
    }
    ApplyAnchorsBelow(transform());
}

GameObject* Canvas::Raycast(Vector2 screenPoint) { return RaycastTree(transform(), screenPoint, true); }

void Canvas::OnActivate() {
    if (!isRootCanvas()) return;
    RectTransform::Of(gameObject());
    world().Module<DrawList>().Register(*this);
    world().Module<EventSystem>().Register(*this);
    registered_ = true;
}

void Canvas::OnDeactivate() {
    // Tests the flag and not isRootCanvas, so a canvas that was moved under another one since
    // activation still gets unregistered.
    if (!registered_) return;
    if (auto* list = world().FindModule<DrawList>()) list->Unregister(*this);
    if (auto* events = world().FindModule<EventSystem>()) events->Unregister(*this);
    registered_ = false;
}

void Canvas::EmitDrawItems(DrawList& list) {
    UpdateLayout();
    EmitTree(transform(), list, UiDrawContext{sortingOrder, 1.0f});
}

}  // namespace platform
