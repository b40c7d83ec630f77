// The level start.
#include "battle/Done_GameController.h"

void Done_GameController::Khoidong() {
    StartRoutine(DemGiayRaQua());
    is_check_time = true;
    time_level = 0;
    Game_state = true;
    StartCountTime();
}

// So far the tutorial has nothing to open.
platform::Routine Done_GameController::ShowTutorial(int) { co_return; }
