#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The tutorial overlays. So far the next-level button the controller switches off, the
// overlays of the after-level steps and the revive tutorial.
class TutorialUpgradeFighter1 : public platform::Behaviour<TutorialUpgradeFighter1> {
public:
    platform::Ref<platform::Button> NextLevelTutorial;
    platform::Ref<platform::GameObject> NextLevelOverlay;
    platform::Ref<platform::GameObject> ReplayOverlay;
    platform::Ref<platform::GameObject> UpgradeOverlay;
    // The hint hidden when the fighter hangar opens.
    platform::Ref<platform::GameObject> Step1;
    platform::Ref<platform::GameObject> SaveMeTutorial;

    void TutorialNextLevelShow();
    void TutorialReplayShow();
    // The fighter-upgrade tutorial.
    void OpenUpgrade();
    // The revive tutorial.
    void TutorialSaveMeShow();
    // The first-start tutorial of the pre-level shop; so far nothing shows.
    void TutorialStartShow();
};
