/*
 * Answers whether a widget may respond, tracks the press, and tints the target graphic in
 * OnLateFrame. The state is read afresh there, so a changed flag or canvas group shows without any
 * notification.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = &transform(); t; t = t->parent()) {
        auto* group = t->gameObject().GetComponent<CanvasGroup>();
        // A disabled group is passed over whole: neither its interactable flag nor its
        // ignoreParentGroups counts.
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

Graphic* Selectable::Target() const {
    if (targetGraphic) return targetGraphic.get();
    return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEvent&) { pressed_ = false; }

void Selectable::OnDeactivate() { pressed_ = false; }

void Selectable::OnLateFrame() {
    if (!tintTransition) return;
    Graphic* g = Target();
    if (!g) return;
    // Disabled wins over pressed, which matters when a widget is locked mid-press.
    const Color& c = !IsInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    g->SetTint(c * colors.colorMultiplier);
}

}  // namespace platform
