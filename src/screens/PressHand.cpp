#include "screens/PressHand.h"

#include "platform/store/Store.h"
#include "platform/ui/RectTransform.h"
#include "screens/FixResolutionCanvas.h"

using namespace platform;

// The hand points until its step is done; the press is what marks it done.
void PressHand::OnFirstFrame() {
    if (a) a->SetActive(Store::GetInt(TutorialStep) == 0);
}

void PressHand::Press() {
    Store::SetInt(TutorialStep, 1);
    if (a) a->SetActive(false);
    // On tall screens the dimming sits higher, clear of the bottom bar.
    if (FixResoCanvas && FixResoCanvas->_screenRatio <= kTallRatio && DarkObject) {
        DarkObject->SetOffsetMin(Vector2(0.0f, kTallLift));
        DarkObject->SetOffsetMax(Vector2(0.0f, kTallLift));
    }
}
