// The level start.
#include "battle/Done_GameController.h"

void Done_GameController::Khoidong() {
    StartRoutine(DemGiayRaQua());
    is_check_time = true;
    time_level = 0;
    Game_state = true;
    StartCountTime();
}
