#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"

namespace platform {

class ToggleGroup;

// An on/off switch: a tap flips it, its graphic (the check mark) shows while it is on,
// and its listeners hear every change.
class Toggle final : public Behaviour<Toggle, Selectable>, public PointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& o);
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Signal<bool> onValueChanged;
    // Shown while on.
    Ref<Graphic> graphic;

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& e) override;
    void OnCreate() override;
    void OnDestroy() override;
    void VisitRefs(RefVisitor& v) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace platform
