#include "screens/FormVictoryDaillyChallenger.h"

#include "battle/Done_GameController.h"
#include "foundation/LocalizationManager.h"

namespace {

std::string Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string();
}

}  // namespace

void FormVictoryDaillyChallenger::SetNameBoss(const std::string& nameBoss) {
    if (!yourReward) return;
    yourReward->SetText(Localized("beaten1") + "<color=red>" + nameBoss + "</color>" + Localized("beaten2"));
}

void FormVictoryDaillyChallenger::Open() {
    FormBase::Open();
    if (Done_GameController* c = Done_GameController::Current)
        if (c->RayCastTarget_NoColor) c->RayCastTarget_NoColor->SetActive(false);
}
