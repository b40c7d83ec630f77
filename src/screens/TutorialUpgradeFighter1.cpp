#include "screens/TutorialUpgradeFighter1.h"

void TutorialUpgradeFighter1::TutorialSaveMeShow() {
    if (SaveMeTutorial) SaveMeTutorial->SetActive(true);
}
