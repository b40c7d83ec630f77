/*
 * Sets the object's world x from its default and the screen factor, shortly after the first frame.
 */
#include "screens/SetPositionscreenRatio.h"

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"

using namespace platform;

void SetPositionscreenRatio::OnFirstFrame() { StartRoutine(Set()); }

// The controller has measured the screen by then.
Routine SetPositionscreenRatio::Set() {
    co_await Seconds(0.1f);
    Vector3 p = transform().position();
    // Computed from the default, not the current x, so a repeat gives the same place: 2 at factor
    // 0.8 is 1.6.
    p.x = defaultPosition * Done_GameController::heSoTiLeManHinh;
    transform().SetPosition(p);
}
