#include "screens/FormAllButon.h"

using namespace platform;

void FormAllButon::Close() {
    for (auto* button : {&HomeBtn, &Replay, &nextLevelCampaign, &NextLevelBoss, &btnUpgrade})
        if (*button) (*button)->SetActive(false);
    FormBase::Close();
}
