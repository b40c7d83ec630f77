/*
 * Hides the buttons before the base close, which returns early on an inactive bar.
 */
#include "screens/FormAllButon.h"

using namespace platform;

void FormAllButon::Close() {
    for (auto* button : {&HomeBtn, &Replay, &NextLevelBoss, &nextLevelCampaign, &btnUpgrade})
        if (*button) (*button)->SetActive(false);
    FormBase::Close();
}
