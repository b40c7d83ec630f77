#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Done_GameController;
class FirstPlay;

// The hand-over from the launch to the home screen: home opens with the level state reset,
// then the first-run check runs.
class OnDiableLoad : public platform::Behaviour<OnDiableLoad> {
public:
    platform::Ref<FirstPlay> first;
    platform::Ref<Done_GameController> controler;

    void OnFirstFrame() override { StartRoutine(AfterStartUp()); }

    void ResetFirst();

private:
    // The first run hides the level map, which sets itself up at its own first frame; the
    // hand-over waits for that, or the map would never get its level buttons.
    platform::Routine AfterStartUp();
};
