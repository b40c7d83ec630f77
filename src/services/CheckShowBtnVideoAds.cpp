/*
 * Copies the ad driver's readiness into the button at each CheckVid() call.
 */
#include "services/CheckShowBtnVideoAds.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "services/Dorv_Ad.h"

using namespace platform;

void CheckShowBtnVideoAds::CheckVid() {
    Button* button = GetComponent<Button>();
    if (!button) return;
    // Without a driver the button is switched off.
    button->interactable = Dorv_Ad::Current && Dorv_Ad::Current->RewardedReady();
}
