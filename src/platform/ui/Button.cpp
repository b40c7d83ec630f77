/*
 * Pointer clicks and direct presses pass the same gate before listeners run.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEvent&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform
