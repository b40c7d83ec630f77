// Victory: the level's result stored, its reward paid and the victory sequences.
#include "battle/Done_GameController.h"

// So far the fight ends as won.
void Done_GameController::hienthiVictory() {
    Game_state = false;
    state_Idle_Win_Lost = 1;
}
