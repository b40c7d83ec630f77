/*
 * Shows the world-rank form together with the boss victory screen and closes it when the screen
 * goes. The two update methods write the total time and the gold line.
 */
#include "screens/FormWinBoss.h"

#include "battle/Done_GameController.h"
#include "services/FormAchievementGoogle.h"

using namespace platform;

namespace {

// Null when there is no controller or it has no rank form; both callers then do nothing.
FormAchievementGoogle* WorldRank() {
    Done_GameController* c = Done_GameController::Current;
    return c ? c->formAchievementGoogle.get() : nullptr;
}

}  // namespace

void FormWinBoss::OnActivate() {
    FormAchievementGoogle* rank = WorldRank();
    if (!rank) return;
    rank->Open();
    // The rank form is opened first, then its button and text are placed at this screen's anchors,
    // each only if set.
    if (btnWorldRank) rank->SetBtnPosition(*btnWorldRank, 1.0f);
    if (TextWordRank) rank->SetPositionText(*TextWordRank, 1.0f);
}

void FormWinBoss::OnDeactivate() {
    if (FormAchievementGoogle* rank = WorldRank()) rank->Close();
}

void FormWinBoss::UpdateTimeTotal(const std::string& text) {
    if (timeTotal) timeTotal->SetText(text);
}

void FormWinBoss::UpdateGoldVictoryBoss(const std::string& text) {
    if (GoldVictoryBoss) GoldVictoryBoss->SetText(text);
}
