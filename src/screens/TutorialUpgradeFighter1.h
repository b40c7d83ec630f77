#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The tutorial overlays. So far the next-level button the controller switches off and the
// overlays of the after-level steps.
class TutorialUpgradeFighter1 : public platform::Behaviour<TutorialUpgradeFighter1> {
public:
    platform::Ref<platform::Button> NextLevelTutorial;
    platform::Ref<platform::GameObject> NextLevelOverlay;
    platform::Ref<platform::GameObject> ReplayOverlay;
    platform::Ref<platform::GameObject> UpgradeOverlay;

    void TutorialNextLevelShow();
    void TutorialReplayShow();
    // The fighter-upgrade tutorial.
    void OpenUpgrade();
};
