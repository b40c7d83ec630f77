#include "devtools/FormHack.h"

#include <string>

#include "battle/Done_GameController.h"

void FormHack::UpdateTextHack() {
    if (!txtInfo || !Done_GameController::Current) return;
    txtInfo->SetText("RandomRate " + std::to_string(Done_GameController::Current->RandomRate));
}
