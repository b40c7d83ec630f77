#pragma once

#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

class Controller_Each_Quest;
class UIcontroler;

// The daily task board and the new-day reset of the progression game: daily quests start
// again, the day's tasks are drawn (5 of ids 0..7, 2 of 8..13, 1 of 14..16) and the other
// allowances of a day come back.
class FormDailyTask : public platform::Behaviour<FormDailyTask, FormBase> {
public:
    static constexpr int kTaskRows = 17;

    // Child t is the row of task id t.
    platform::Ref<platform::GameObject> DailyTask;
    platform::Ref<UIcontroler> uIcontroler;
    std::array<platform::Ref<Controller_Each_Quest>, 3> mainQuest;
    std::vector<int> ListRandom1 = std::vector<int>(8);
    std::vector<int> ListRandom2 = std::vector<int>(6);
    std::vector<int> ListRandom3 = std::vector<int>(3);
    std::vector<int> ListRandom4 = std::vector<int>(3);
    // The shown rows are stacked from `rowTop` down by `rowPitch` (reference pixels); 0 leaves
    // them where the scene put them.
    float rowTop = 0.0f;
    float rowPitch = 0.0f;

    void ResetDailyTask();
    void SetDailyTask();
    void UpdateMainDailyTask();
    static void RandomDS(std::vector<int>& ListRD, int First);
};
