#include "screens/DontOpen.h"

#include "screens/ChosenLvByRayCast.h"

using namespace platform;

void DontOpen::OnActivate() {
    CancelCall("Open");
    if (chosen) chosen->isOpen = false;
}

void DontOpen::OnDeactivate() {
    // A named call, not a routine: the popup is inactive by then.
    Ref<ChosenLvByRayCast> target = chosen;
    CallLater("Open", 0.1f, [target] {
        if (target) target->isOpen = true;
    });
}
