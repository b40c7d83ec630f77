// Wave sequencing: kills counted down, the wave's end and the wave-test counter.
#include "battle/Done_GameController.h"

#include "platform/core/Log.h"

using namespace platform;

// So far the count of the wave's living enemies; the wave's end comes with the wave flow.
void Done_GameController::TruEnemy() {
    if (soLuongEnemy > 0) --soLuongEnemy;
}

void Done_GameController::UpdateRound() { Log::Info("NEXT"); }

void Done_GameController::StopStation() { Log::Info("StopStation"); }
