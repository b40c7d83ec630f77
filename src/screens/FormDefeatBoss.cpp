/*
 * Shows the fight's time after a boss defeat and keeps the world rank overlay open for as long as
 * the screen is active, opening it on activation and closing it on deactivation.
 */
#include "screens/FormDefeatBoss.h"

#include "battle/Done_GameController.h"
#include "services/FormAchievementGoogle.h"

using namespace platform;

namespace {

FormAchievementGoogle* WorldRank() {
    Done_GameController* c = Done_GameController::Current;
    return c ? c->formAchievementGoogle.get() : nullptr;
}

}  // namespace

FormDefeatBoss::FormDefeatBoss() {
    isDelayClose = true;
    strBack = "default";
}

void FormDefeatBoss::OnActivate() {
    FormAchievementGoogle* rank = WorldRank();
    if (!rank) return;
    rank->Open();
    // Each anchor is optional; a missing one leaves that part of the overlay where it was.
    if (btnWorldRank) rank->SetBtnPosition(*btnWorldRank);
    if (TextWordRank) rank->SetPositionText(*TextWordRank);
}

void FormDefeatBoss::OnDeactivate() {
    if (FormAchievementGoogle* rank = WorldRank()) rank->Close();
}

void FormDefeatBoss::UpdateTime(const std::string& text) {
    if (time) time->SetText(text);
}
