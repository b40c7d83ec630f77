// Kills, lives and the ship's death: what the contact components report to the controller.
#include "battle/Done_GameController.h"
#include "screens/FormParameterCampaign.h"

using namespace platform;

void Done_GameController::congmang(int a) {
    mang += a;
    if (formParameterCampaign) formParameterCampaign->UpdateLife(mang);
}

// So far the ship is marked dead; the respawn comes with the level start.
void Done_GameController::hoisinh() { playerdied = true; }
