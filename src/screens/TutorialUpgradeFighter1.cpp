#include "screens/TutorialUpgradeFighter1.h"

using namespace platform;

namespace {
void Show(const Ref<GameObject>& overlay) {
    if (overlay) overlay->SetActive(true);
}
}  // namespace

void TutorialUpgradeFighter1::TutorialNextLevelShow() { Show(NextLevelOverlay); }
void TutorialUpgradeFighter1::TutorialReplayShow() { Show(ReplayOverlay); }
void TutorialUpgradeFighter1::OpenUpgrade() { Show(UpgradeOverlay); }

void TutorialUpgradeFighter1::TutorialSaveMeShow() {
    Show(SaveMeTutorial);
}

void TutorialUpgradeFighter1::TutorialStartShow() {}
