/*
 * Declares the screen for a lost daily challenge. Its result kind is the one FormDailyChalenger
 * defines, so a value can pass between the two screens without conversion. Opening is overridden
 * here, and a private routine is declared beside it for work that waits.
 */
#pragma once

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"
#include "screens/FormDailyChalenger.h"

// Named only inside a Ref in this header, so the full definition is needed just where its members
// are used.
class FormAllButon;

// The daily-challenge defeat: what the stage would have paid, and the next stage.
class FormDefeatDailyChallenger : public platform::Behaviour<FormDefeatDailyChallenger, FormBase> {
public:
    using TypeResult = FormDailyChalenger::TypeResult;

    platform::Ref<FormDailyChalenger> formDailyChalenger;
    platform::Ref<FormAllButon> formAll;
    platform::Ref<platform::GameObject> btnx2;
    platform::Ref<platform::GameObject> btnX4;
    platform::Ref<platform::Text> dix;
    std::array<platform::Ref<platform::Image>, 3> allX2;
    std::string X2 = "x2 badge";
    std::string X4 = "x4 badge";
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Text> txtGem;
    platform::Ref<platform::Text> txtCard;
    platform::Ref<platform::GameObject> AllVic;
    platform::Ref<platform::GameObject> bgrDark;
    platform::Ref<platform::Text> txtYourReward;

    FormDefeatDailyChallenger();

    void Open() override;
    // Nothing is paid on a defeat.
    void ShowAndEarnGift(TypeResult t);
    void SetGift();

private:
    platform::Routine OpenDelay();
    TypeResult Kind() const;
};
