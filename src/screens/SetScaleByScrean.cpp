/*
 * Multiplies the object's current local scale by the battle controller's shared factor, once, 0.1
 * s after its first frame.
 */
#include "screens/SetScaleByScrean.h"

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"

using namespace platform;

void SetScaleByScrean::OnFirstFrame() { StartRoutine(SetScale()); }

Routine SetScaleByScrean::SetScale() {
    co_await Seconds(0.1f);
    transform().SetLocalScale(transform().localScale() * Done_GameController::heSoTiLeManHinh);
}
