#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The boss list. So far the boss shown, the difficulty chosen, the unlocks and the stars.
class FormBoss : public platform::Behaviour<FormBoss, FormBase> {
public:
    int showing_boss = 0;
    // 1 easy, 2 medium, 3 hard.
    int level_start = 1;
    int level_boss_open = 0;
    int total_num_boss = 15;
    platform::Ref<platform::GameObject> previousBTN;
    platform::Ref<platform::GameObject> nextBTN;
    // The dimming behind the fighter lock popup, hidden when it closes.
    platform::Ref<platform::GameObject> dark_background;
    // "Start_Boss" + i of every unlocked boss, as Show_Start loaded them.
    std::vector<int> stars;

    // One boss at frontier 4 and one more every four levels after it.
    void Unlock_Boss();
    void Show_Start();
    // Shows the boss on show; so far there is no boss picture to show.
    void OpenBoss();
    // The map's boss-mode button; so far it opens the boss list.
    void ShowAutoBossOnClickBoss();

    // Choose the shown boss at easy, medium or hard; so far every difficulty is open.
    void Press_Easy();
    void PressMedium();
    void PressHard();

private:
    void Choose(int start);
};
