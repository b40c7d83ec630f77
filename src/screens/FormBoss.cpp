#include "screens/FormBoss.h"

#include <string>

#include "platform/store/Store.h"

using namespace platform;

void FormBoss::Unlock_Boss() {
    const int frontier = Store::GetInt("level_name");
    level_boss_open = frontier > 3 ? (frontier - 4) / 4 + 1 : 0;
}

void FormBoss::Show_Start() {
    stars.assign(level_boss_open > 0 ? level_boss_open : 0, 0);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) stars[i] = Store::GetInt("Start_Boss" + std::to_string(i));
}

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

void FormBoss::OpenBoss() {}

void FormBoss::ShowAutoBossOnClickBoss() { Open(); }
