#pragma once

#include "screens/FormBase.h"

// The boss list. So far the boss it shows.
class FormBoss : public platform::Behaviour<FormBoss, FormBase> {
public:
    int showing_boss = 0;
    // 1 easy, 2 medium, 3 hard.
    int level_start = 1;

    // Choose the shown boss at easy, medium or hard; so far every difficulty is open.
    void Press_Easy();
    void PressMedium();
    void PressHard();

private:
    void Choose(int start);
};
