#include "bosses/BaseBoss.h"

void BaseBoss::PauseFireBoss() {
    isStop = true;
    StopAllRoutines();
}
