#include "bosses/Infomation_of_boss.h"

#include "battle/Done_GameController.h"

void Infomation_of_boss::GiveGemOnBossEndLess() {
    if (Done_GameController* controller = Done_GameController::Current) WaveEndLess = controller->soHieuWave;
}
