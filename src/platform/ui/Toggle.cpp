/*
 * Keeps an on/off flag, shows its graphic to match, and ties membership of a group to the toggle's
 * lifetime. Taps and setters meet in Set, which applies the group's rule before anything changes.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

// Listeners are not copied, and the group is only referenced here; registration waits for
// OnCreate.
Toggle::Toggle(const Toggle& o) : Behaviour(o), graphic(o.graphic), isOn_(o.isOn_), group_(o.group_) {}

Toggle::~Toggle() {
    if (group_) group_->Unregister(*this);
}

void Toggle::OnCreate() {
    // A copy joins the group its original was in.
    if (group_) group_->Register(*this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(*this);
}

void Toggle::VisitRefs(RefVisitor& v) {
    Selectable::VisitRefs(v);
    v(graphic);
    v(group_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on announces itself, as Set would have done.
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // The last toggle on in a group that must keep one stays on.
    if (!on && group_ && !group_->allowSwitchOff && group_->AnyTogglesOn()) {
        bool otherOn = false;
        for (Toggle* t : group_->toggles()) otherOn = otherOn || (t != this && t->isOn());
        if (!otherOn) return;
    }
    // The flag is stored before the group and listeners are told, so code they run reads the new
    // state from isOn.
    isOn_ = on;
    if (on && group_) group_->NotifyToggleOn(*this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace platform
