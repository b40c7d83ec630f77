#include "screens/FormBoss.h"

#include "battle/Done_GameController.h"

void FormBoss::Press_Easy() { Choose(1); }
void FormBoss::PressMedium() { Choose(2); }
void FormBoss::PressHard() { Choose(3); }

void FormBoss::Choose(int start) {
    level_start = start;
    Done_GameController* controller = Done_GameController::Current;
    if (!controller) return;
    controller->difficulty = start - 1;
    controller->luachontenman(501 + showing_boss);
}
