#pragma once

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"
#include "screens/FormDailyChalenger.h"

class FormAllButon;
class FormTranformer;

// The daily-challenge victory: pays the stage's coins, gems and a random transformer card,
// and offers the next stage.
class FormVictoryDaillyChallenger : public platform::Behaviour<FormVictoryDaillyChallenger, FormBase> {
public:
    using TypeResult = FormDailyChalenger::TypeResult;

    platform::Ref<FormDailyChalenger> formDailyChalenger;
    platform::Ref<FormTranformer> formTranformer;
    platform::Ref<FormAllButon> formAll;
    std::array<std::string, 7> sprCardTransform;
    platform::Ref<platform::Image> imgCard;
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Text> txtGem;
    platform::Ref<platform::Text> txtCard;
    platform::Ref<platform::GameObject> btnx2;
    platform::Ref<platform::GameObject> btnX4;
    platform::Ref<platform::Text> dix;
    platform::Ref<platform::Text> dix2;
    platform::Ref<platform::GameObject> AllVic;
    platform::Ref<platform::SkeletonGraphic> animationCard;
    platform::Ref<platform::GameObject> bgrDark;
    platform::Ref<platform::Text> yourReward;
    // The stored key of the card won.
    std::string nameCard;
    int idCard = 0;

    void Open() override;
    void ShowAndEarnGift(TypeResult t);
    // Rolls the card won.
    void RandomTypeCard();
    // The card of roll `r` (0..99).
    static int CardOfRoll(int r);
    void SetGift();
    void Earn();
    void SetNameBoss(const std::string& name);

    // The next stage from a result screen: home, then the fighter choice of that stage.
    static void StartNextStage(FormBase& screen, FormDailyChalenger* challenge, TypeResult kind);

private:
    platform::Routine OpenDelay();
    TypeResult Kind() const;
};
