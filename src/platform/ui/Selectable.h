#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

// The colours a selectable tints its target graphic with, by state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78431f, 0.78431f, 0.78431f, 1.0f};
    Color disabledColor{0.78431f, 0.78431f, 0.78431f, 0.50196f};
    float colorMultiplier = 1.0f;
};

// Base of the widgets a finger works: buttons, toggles, sliders ... It is interactable
// when its own flag and every canvas group above it allow, and tints its target graphic
// (its own graphic unless set) by state.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    bool interactable = true;
    ColorBlock colors;
    bool tintTransition = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnDeactivate() override;
    void OnLateFrame() override;
    void VisitRefs(RefVisitor& v) override { v(targetGraphic); }

protected:
    Graphic* Target() const;

private:
    bool pressed_ = false;
};

}  // namespace platform
