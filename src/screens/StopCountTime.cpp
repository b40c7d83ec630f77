/*
 * Clears the battle controller's countdown flag on activation; deactivation starts counting again
 * only while SaveMe is active in the hierarchy.
 */
#include "screens/StopCountTime.h"

#include "battle/Done_GameController.h"

void StopCountTime::OnActivate() {
    if (Done_GameController::Current) Done_GameController::Current->CountingTimeLost = false;
}

void StopCountTime::OnDeactivate() {
    if (Done_GameController::Current && SaveMe && SaveMe->activeInHierarchy())
        Done_GameController::Current->CountTimeLost2();
}
