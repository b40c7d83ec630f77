#pragma once

#include "screens/FormBase.h"

// The pause screen: holds the game clock and silences every sound until resume or home.
class FormPause : public platform::Behaviour<FormPause, FormBase> {
public:
    static inline bool isPause = false;

    // Ignored between lives and in a new player's first level.
    void Pause();
    // With the in-level shop open only the screen goes; clock and sound stay stopped.
    void Resume();
    void HomeBtn();
};
