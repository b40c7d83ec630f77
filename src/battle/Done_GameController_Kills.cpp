// Kills, lives and the ship's death: what the contact components report to the controller.
#include "battle/Done_GameController.h"

#include "platform/core/Time.h"
#include "screens/FormParameterCampaign.h"

using namespace platform;

void Done_GameController::congmang(int a) {
    mang += a;
    if (formParameterCampaign) formParameterCampaign->UpdateLife(mang);
}

void Done_GameController::hoisinh() {
    CountingTimeLost = false;
    Time::SetScale(1.0f);
    power = false;
    --mang;
    Turn_Off_Fire();
    HideImagePlayer();
    if (player) {
        player->transform().SetPosition(kShipStart);
        player->SetActive(false);
    }
    if (formParameterCampaign) formParameterCampaign->UpdateLife(mang);

    if (mang < 1) {
        Game_state = false;
        PlaySound(player_die);
        PlaySound(defeat);
        SauKhiChet();
        return;
    }

    Game_state = true;
    switch (typePlay) {
        case TypePlay::dailyChallengerPaid:
            break;
        // Halved, rounding up.
        case TypePlay::endless:
            dan = (dan + 1) / 2;
            break;
        // May reach 0; the entrance raises it back to at least 1.
        default:
            --dan;
            break;
    }
    StartRoutine(waitspaw());
}
