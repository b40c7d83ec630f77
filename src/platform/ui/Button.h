#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

// A selectable that calls its click listeners when tapped while interactable.
class Button final : public Behaviour<Button, Selectable>, public PointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(PointerEvent& e) override;
    // What a tap does, for code and tests that press the button directly.
    void Press();
};

}  // namespace platform
