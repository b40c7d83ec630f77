#pragma once

#include "screens/FormBase.h"

// The pause screen. So far opening it over a running fight.
class FormPause : public platform::Behaviour<FormPause, FormBase> {
public:
    static inline bool isPause = false;

    // Opens while the ship is in play and a campaign level was won; stops the game clock.
    void Pause();
    // Starts the game clock again and closes the pause screen.
    void Resume();
};
