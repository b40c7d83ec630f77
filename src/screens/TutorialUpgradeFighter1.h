#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

// The tutorial overlays. So far the next-level button and the revive tutorial.
class TutorialUpgradeFighter1 : public platform::Behaviour<TutorialUpgradeFighter1> {
public:
    platform::Ref<platform::Button> NextLevelTutorial;
    platform::Ref<platform::GameObject> SaveMeTutorial;

    // Shows the revive tutorial.
    void TutorialSaveMeShow();
};
