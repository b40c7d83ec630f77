#pragma once

#include <vector>

#include "screens/FormBase.h"

// The boss list. So far the boss shown, the difficulty chosen, the unlocks and the stars.
class FormBoss : public platform::Behaviour<FormBoss, FormBase> {
public:
    int showing_boss = 0;
    // 1 easy, 2 medium, 3 hard.
    int level_start = 1;
    int level_boss_open = 0;
    // "Start_Boss" + i of every unlocked boss, as Show_Start loaded them.
    std::vector<int> stars;

    // One boss at frontier 4 and one more every four levels after it.
    void Unlock_Boss();
    void Show_Start();

    // Choose the shown boss at easy, medium or hard; so far every difficulty is open.
    void Press_Easy();
    void PressMedium();
    void PressHard();

private:
    void Choose(int start);
};
