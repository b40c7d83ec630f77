/*
 * Updates the gold on the current controller's bar, if both exist.
 */
#include "progression/Buycoin.h"

#include "battle/Done_GameController.h"
#include "screens/FormTilleCoinAndGem.h"

void Buycoin::OnActivate() {
    Done_GameController* c = Done_GameController::Current;
    if (c && c->formCoinGem) c->formCoinGem->UpdateGold();
}
