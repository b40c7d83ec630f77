#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {

class Toggle;

// Toggles of which at most one is on; with allowSwitchOff false, the one that is on
// cannot be switched off by tapping it.
class ToggleGroup final : public Behaviour<ToggleGroup> {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Behaviour(o), allowSwitchOff(o.allowSwitchOff) {}

    bool allowSwitchOff = false;

    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // Switches off every other toggle of the group.
    void NotifyToggleOn(Toggle& on);
    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace platform
