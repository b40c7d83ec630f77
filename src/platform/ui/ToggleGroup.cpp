/*
 * Keeps the group's list of toggles free of duplicates, and acts on its members when one of them
 * goes on or the group is destroyed.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace platform {

void ToggleGroup::Register(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(toggles_, &t); }

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    // Walk a copy, so that a toggle registering or unregistering during the calls cannot
    // invalidate the loop.
    std::vector<Toggle*> others = toggles_;
    for (Toggle* t : others) {
        if (t != &on && t->alive()) t->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::OnDestroy() {
    std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (t->alive()) t->SetGroup(nullptr);
    }
}

}  // namespace platform
