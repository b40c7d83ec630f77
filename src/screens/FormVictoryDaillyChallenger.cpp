#include "screens/FormVictoryDaillyChallenger.h"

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
