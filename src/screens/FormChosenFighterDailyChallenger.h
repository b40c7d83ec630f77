#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

class FormDailyChalenger;

// The fighter choice before an x2 or x4 daily run.
class FormChosenFighterDailyChallenger : public platform::Behaviour<FormChosenFighterDailyChallenger, FormBase> {
public:
    std::string green = "green";  // the chosen fighter's frame
    std::string blue = "blue";    // every other frame
    std::vector<platform::Ref<platform::Image>> chosenFighter;
    int noChosenFighter = 0;
    platform::Ref<platform::GameObject> AllMini;
    platform::Ref<FormDailyChalenger> dailyChalenger;
    platform::Ref<platform::Text> txtStartWithFighter;
    std::vector<platform::Ref<platform::SkeletonGraphic>> skeletonGraphics;

    void Open() override;
    void SetDefault();
    void ChosenFigter(int n);
    // Starts the fight; the chosen fighter takes over once the level has begun.
    void StartGame();

private:
    platform::Routine TrungGianMiniShop();
};
