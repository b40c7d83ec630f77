/*
 * Multiplies the object's x scale by the screen factor, a tenth of a second after its first frame.
 */
#include "screens/SETOBJECT.h"

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"

using namespace platform;

void SETOBJECT::OnFirstFrame() { StartRoutine(SetScale()); }

Routine SETOBJECT::SetScale() {
    co_await Seconds(0.1f);
    Vector3 s = transform().localScale();
    // The factor multiplies the current scale, so a second run would compound it.
    s.x *= Done_GameController::heSoTiLeManHinh;
    transform().SetLocalScale(s);
}
