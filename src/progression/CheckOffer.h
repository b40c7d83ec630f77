#pragma once

#include "platform/core/Component.h"

// The offer scheduler. So far it counts the checks it is asked to run.
class CheckOffer : public platform::Behaviour<CheckOffer> {
public:
    int defeatChecks = 0;
    int victoryChecks = 0;
    int donateButtonChecks = 0;

    // The offer check after a defeat.
    void TrungGian1();
    // The offer check after a victory.
    void CallDonate();
    // Shows or hides the home screen's donation button.
    void ShowBtnDonate_Menu();
};
