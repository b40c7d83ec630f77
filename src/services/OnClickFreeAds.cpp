/*
 * Wires the button of the same object to the rewarded video of idAds; without a Button no listener
 * is added.
 */
#include "services/OnClickFreeAds.h"

#include "platform/core/Log.h"
#include "services/Dorv_Interface.h"

using namespace platform;

void OnClickFreeAds::OnCreate() {
    AdsButton = GetComponent<Button>();
    if (!AdsButton) return;
    // The listener holds a Ref and tests it at the tap, so it does not rely on this component
    // still existing.
    AdsButton->onClick.AddListener([self = Ref<OnClickFreeAds>(this)] {
        if (self) self->Click();
    });
}

void OnClickFreeAds::Click() {
    Dorv_Interface* facade = Dorv_Interface::Current;
    if (!facade) {
        Log::Warning("OnClickFreeAds: no services facade; video ", idAds, " not asked for");
        return;
    }
    facade->ShowVideoAd(idAds, facade->RewardCallback());
}
