#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/EachRewardsHighestWaveEndLess.h"
#include "screens/FormBase.h"

// The endless screen: the best wave and five wave milestones (10 to 50), each paying one
// lucky box once.
class FormEndless : public platform::Behaviour<FormEndless, FormBase> {
public:
    static constexpr int kRows = 5;
    // The box counter row i raises.
    static constexpr const char* kBoxes[kRows] = {"CountNormalBox", "CountEpicBox", "CountSuperRareBox",
                                                  "CountMysticBox", "CountUniqueBox"};
    // The endless level code of the play button.
    static constexpr int kLevelCode = 201;

    std::vector<EachRewardsHighestWaveEndLess> newListGroup = std::vector<EachRewardsHighestWaveEndLess>(kRows);
    platform::Ref<platform::Text> HighWave;

    FormEndless();

    // Shows the stored best wave "highscore200" and the rows by it.
    void UpdateHighWave();
    void OPENRewardEndless(int i);
    void COMPLETERewardEndLess(int i);
    void IDLERewardEndless(int i);
    // Row i's claim button.
    void Complete(int i);
    // The milestone reached by best wave `wave`: 10 to 50, or 0.
    static int HightestWaveEndless(int wave);
    // The play button.
    void Play();

private:
    void SetRow(int i, bool button, bool panel, bool tick, bool lit);
};
