#include "screens/FormVictoryDaillyChallenger.h"

#include "battle/Done_GameController.h"

void FormVictoryDaillyChallenger::Open() {
    FormBase::Open();
    if (Done_GameController* c = Done_GameController::Current)
        if (c->RayCastTarget_NoColor) c->RayCastTarget_NoColor->SetActive(false);
}
