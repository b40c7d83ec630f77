// Defeat: the revive offer, its countdown and the defeat sequences.
#include "battle/Done_GameController.h"

// So far the run ends as lost.
void Done_GameController::SauKhiChet() { state_Idle_Win_Lost = 2; }
