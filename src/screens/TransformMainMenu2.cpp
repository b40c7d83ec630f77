/*
 * Runs a timed overlay: activation starts Close, which waits 6 s, asks for the ad if the launch
 * flag is set, and waits 1.1 s more. It then hides the listed objects if configured and, with the
 * flag still set, hides itself.
 */
#include "screens/TransformMainMenu2.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "services/Dorv_Interface.h"

using namespace platform;

void TransformMainMenu2::OnActivate() {
    Log::Debug("Launch overlay: shown");
    StartRoutine(Close());
}

void TransformMainMenu2::OnDeactivate() {
    Log::Debug("Launch overlay: hidden");
    if (!isSetOnDiable) return;
    for (const auto& o : another) {
        if (o) o->SetActive(true);
    }
}

Routine TransformMainMenu2::Close() {
    co_await Seconds(kShownSeconds);
    Dorv_Interface* services = Dorv_Interface::Current;
    const bool justLaunched = services && services->isJustLaunch;
    if (justLaunched) services->ShowAppOpenAd();
    Log::Debug(justLaunched ? "Launch overlay: app-open ad asked" : "Launch overlay: no app-open ad");
    co_await Seconds(kAfterAdSeconds);
    if (isSetOnEnable) {
        for (const auto& o : another) {
            if (o) o->SetActive(false);
        }
    }
    // The services may have gone during the wait.
    services = Dorv_Interface::Current;
    if (services && services->isJustLaunch) {
        // The flag is cleared here and not when the ad is asked for, because the test after the
        // second wait needs it to close the overlay.
        services->isJustLaunch = false;
        gameObject().SetActive(false);
    }
}
