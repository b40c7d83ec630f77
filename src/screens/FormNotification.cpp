/*
 * Shows a short text with a warning sound and starts a timed close on each opening.
 */
#include "screens/FormNotification.h"

#include "battle/Done_GameController.h"

using namespace platform;

void FormNotification::SetText(const std::string& text) {
    if (txtNotification) txtNotification->SetText(text);
}

void FormNotification::Open() {
    FormBase::Open();
    if (controller) controller->PlaySound(controller->warning);
    StartRoutine(SelfClose());
}

void FormNotification::Close() {
    StopAllRoutines();
    FormBase::Close();
}

Routine FormNotification::SelfClose() {
    co_await Seconds(2.0f);
    // Calls the base version, so the routine does not stop itself while running.
    FormBase::Close();
}
