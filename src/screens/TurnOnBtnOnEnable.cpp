/*
 * Enables the Button on its own object, if there is one, at each activation.
 */
#include "screens/TurnOnBtnOnEnable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

using namespace platform;

void TurnOnBtnOnEnable::OnActivate() {
    if (auto* button = GetComponent<Button>()) button->SetEnabled(true);
}
