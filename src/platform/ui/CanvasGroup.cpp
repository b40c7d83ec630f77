/*
 * An active group publishes itself on its RectTransform, and on leaving clears the pointer only if
 * it is still its own.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void CanvasGroup::OnActivate() { RectTransform::Of(gameObject()).group_ = this; }

void CanvasGroup::OnDeactivate() {
    if (auto* r = gameObject().GetComponent<RectTransform>(); r && r->group_ == this) r->group_ = nullptr;
}

}  // namespace platform
