#include "screens/TutorialUpgrade.h"

using namespace platform;

// The type is set just after the panel comes up, so it is read only after the wait.
Routine TutorialUpgrade::TR() {
    co_await Seconds(kSettleSeconds);
    const Ref<Transform>& at = TypeOfBtn == 1 ? BTN_Boss : TypeOfBtn == 2 ? BTN_Result : BTN_Campaign;
    if (myBtnUpgrade && at) myBtnUpgrade->transform().SetPosition(at->position());
}
