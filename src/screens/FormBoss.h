#pragma once

#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "screens/BossBool.h"
#include "screens/FormBase.h"

class PopupPaper;

// The boss selection: a carousel of boss cards and a row of small boss buttons, the three
// difficulties of the shown boss with their rewards and won stars, the lock panel and the
// start of a fight. A card's child 1 shown marks its boss as open.
class FormBoss : public platform::Behaviour<FormBoss, FormBase> {
public:
    platform::Ref<PopupPaper> popupPaper;
    platform::Ref<platform::GameObject> start1;
    platform::Ref<platform::GameObject> start2;
    platform::Ref<platform::GameObject> start3;
    // One record per boss card.
    std::vector<BossBool> star_of_boss = std::vector<BossBool>(8);
    platform::Ref<platform::Text> coin1;
    platform::Ref<platform::Text> coin2;
    platform::Ref<platform::Text> coin3;
    int total_num_boss = 15;
    int showing_boss = 0;
    platform::Ref<platform::Transform> BossContentParent;
    std::vector<platform::Ref<platform::GameObject>> typeboss_2_type;
    platform::Ref<platform::GameObject> nextBTN;
    platform::Ref<platform::GameObject> previousBTN;
    platform::Ref<platform::GameObject> listBtnBoss;
    int level_boss_open = 0;
    platform::Ref<platform::ScrollSnap> chosenBoss;
    platform::Ref<platform::Scrollbar> ChosenBoss_bar;
    platform::Ref<platform::Text> text_of_boss;
    platform::Ref<platform::GameObject> dark_background;
    platform::Ref<platform::GameObject> Panel_of_lock;
    // 1 easy, 2 medium, 3 hard: the difficulty of the fight last started.
    int level_start = 1;
    platform::Ref<platform::Text> txtNameOfBoss;
    std::array<platform::Ref<platform::GameObject>, 3> FirstBonus;

    // Back to the campaign screen, in campaign mode.
    void Close() override;

    // The map's boss-mode button: boss mode, on boss 0.
    void ShowAutoBossOnClickBoss();
    void Chon_Boss(int n);
    // The carousel's page change.
    void MoveByDragBoss();
    void OpenEachBoss(int n);
    void NextBoss();
    void PreviousBoss();
    void MoveBar(float x, float y);

    // Opens bosses by cleared campaign levels: boss i after 4i + 4, the last card after 60.
    void Unlock_Boss();
    // Shows boss `showing_boss`: its card, name, arrows, button highlight and stars.
    void OpenBoss();
    // Rebuilds the star records from the stored keys, then the shown boss's difficulties.
    void Show_Start();
    void Isstart();
    // Keeps the shown boss's small button in view.
    void MoveGroupBoss(float distance);

    // Starts the shown boss at the current difficulty.
    void ChosenBoss();
    // Start the shown boss on a difficulty, or show why not.
    void Press_Easy();
    void PressMedium();
    void PressHard();

    // Whether the card of boss `i` is open.
    bool IsOpen(int i) const;
    // The reward of `difficulty` (0..2) on boss `s`: the first win, and every later one.
    static float Reward(int difficulty, int s, bool won);

private:
    void Fight(int start);
    void ShowLock(const std::string& text);
    void SetRankMode();
};
