/*
 * Runs two ad chains on one SDK, app-open ads and a fallback interstitial, each with its own tier
 * index. OnCreate claims Instance and initialises the SDK, whose callback starts both first loads.
 * SDK answers come back through callbacks that hold a Ref and test it, since the driver may be
 * gone by then. The chains meet in the isShowingNormalAd flag of Dorv_Ad: the interstitial raises
 * it while open, and ShowAdIfAvailable refuses to show an app-open ad as long as it is up.
 */
#include "services/AppOpenAdManager.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "services/Dorv_Ad.h"

using namespace platform;

namespace {

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void AppOpenAdManager::OnCreate() {
    // The first driver stays; a second one leaves Instance alone and returns before touching the
    // SDK.
    if (Instance && Instance != this) {
        Log::Info("AppOpenAdManager: a driver is already running; the one on \"",
                  gameObject().name(), "\" removes itself");
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    AdNetwork& sdk = world().Module<AdNetwork>();
    // These settings go in ahead of Initialize, so they are in place before its callback requests
    // the first ads.
    sdk.SetAppPauseOnBackground(true);
    sdk.SetTestDeviceIds(testDeviceIds);
    sdk.Initialize([self = Ref<AppOpenAdManager>(this)] {
        if (!self) return;
        Log::Info("Initialization complete");
        self->LoadAd();
        self->RequestAndLoadInterstitialAd();
    });
}

void AppOpenAdManager::OnDestroy() {
    // A duplicate that removes itself also comes through here and must not clear the running
    // driver's Instance.
    if (Instance == this) Instance = nullptr;
}

const std::string& AppOpenAdManager::AppOpenUnit(int tier) const {
    // A tier other than 2 or 3 falls back to the first unit.
    return tier == 2 ? ID_TIER_2 : tier == 3 ? ID_TIER_3 : ID_TIER_1;
}

const std::string& AppOpenAdManager::InterstitialUnit(int tier) const {
    return tier == 2 ? ID_INTER_TIER_2 : tier == 3 ? ID_INTER_TIER_3 : ID_INTER_TIER_1;
}

// Requests the unit of the current tier; OnAppOpenAnswer calls back into this method to try the
// next one.
void AppOpenAdManager::LoadAd() {
    Log::Debug("Start request Open App Ads Tier ", tierIndex);
    Log::Debug("Load AOA Ads");
    world().Module<AdNetwork>().LoadAppOpenAd(
        AppOpenUnit(tierIndex),
        [self = Ref<AppOpenAdManager>(this)](std::shared_ptr<AdNetwork::AppOpenAd> ad,
                                             const AdError* error) {
            if (self) self->OnAppOpenAnswer(std::move(ad), error);
        });
}

void AppOpenAdManager::OnAppOpenAnswer(std::shared_ptr<AdNetwork::AppOpenAd> ad,
                                       const AdError* error) {
    // The ad is tested too, because an answer may carry neither an error nor an ad.
    if (error || !ad) {
        Log::Info("Failed to load the ad. (reason: ", error ? error->message : std::string("no ad"),
                  ")");
        ++tierIndex;
        // Failures on tiers 1 and 2 request the next tier at once. A failure on tier 3 makes the
        // index 4, so it returns to 1 and the chain stops until LoadAd is called again.
        if (tierIndex <= 3)
            LoadAd();
        else
            tierIndex = 1;
        return;
    }
    Log::Info("AppOpenAd loaded. Please background the app and return.");
    // The tier index stays where it is, so the next load starts with the tier that just delivered.
    appOpenAd = std::move(ad);
}

void AppOpenAdManager::ShowAdIfAvailable() {
    Dorv_Ad* mediation = Dorv_Ad::Current;
    if (!mediation)
        Log::Warning("AppOpenAdManager: no ad mediation driver; its showing flag is not consulted");
    // Without a mediation driver this counts as no other ad showing, and the app-open ad may go
    // ahead.
    const bool showingNormal = mediation && mediation->isShowingNormalAd;
    if (!appOpenAd || isShowingAd || showingNormal) {
        Log::Info("AOA is not available - reason IsAdAvai", TrueFalse(appOpenAd != nullptr),
                  "-isshowingad ", TrueFalse(isShowingAd), "-showingnormal ",
                  TrueFalse(showingNormal));
        return;
    }
    Log::Info("Display AOA");
    AdNetwork::AppOpenAd& ad = *appOpenAd;
    const Ref<AppOpenAdManager> self(this);
    // The flag goes up when the SDK reports the ad on screen, not when Show is called.
    ad.onPresented = [self] {
        Log::Info("Displayed app open ad");
        if (self) self->isShowingAd = true;
    };
    ad.onDismissed = [self] {
        Log::Info("Closed app open ad");
        if (!self) return;
        self->appOpenAd.reset();
        // isShowingAd stays true for ten more seconds, so ShowAdIfAvailable refuses even if the
        // replacement requested below is loaded sooner.
        self->StartRoutine(self->delayIsShowingAdFalse());
        self->LoadAd();
    };
    ad.onFailedToPresent = [self](const AdError& error) {
        Log::Info("Failed to present the ad (reason: ", error.message, ")");
        if (!self) return;
        self->appOpenAd.reset();
        self->LoadAd();
    };
    ad.onImpression = [] { Log::Info("Recorded ad impression"); };
    ad.onPaid = [](const AdNetwork::AdValue& value) {
        Log::Info("Received paid event. (currency: ", value.currencyCode,
                  ", value: ", value.valueMicros);
    };
    // Show comes after the handlers are set, so its events find them in place.
    ad.Show();
}

void AppOpenAdManager::RequestAndLoadInterstitialAd() {
    Log::Info("Requesting Interstitial ad.");
    Log::Info("Fallback interstitial tier ", tier_inter_index);
    // The old object would otherwise keep its load and its handlers alive.
    DestroyInterstitialAd();
    // Each request makes a new ad object, as the unit id is fixed at creation; its handlers must
    // therefore be set again each time.
    interstitial =
        world().Module<AdNetwork>().CreateInterstitial(InterstitialUnit(tier_inter_index));
    const Ref<AppOpenAdManager> self(this);
    interstitial->onLoaded = [] { Log::Info("HandleAdLoaded event received"); };
    interstitial->onFailedToLoad = [self](const AdError& error) {
        if (self) self->HandleInterstitialFailedToLoad(error);
    };
    interstitial->onOpening = [] {
        if (Dorv_Ad* mediation = Dorv_Ad::Current)
            mediation->isShowingNormalAd = true;
        else
            Log::Warning("AppOpenAdManager: no ad mediation driver; its showing flag is not set");
        // Game time stands still while the interstitial is open; onClosed sets it going again.
        Time::SetScale(0.0f);
        Log::Info("HandleAdOpening event received");
    };
    interstitial->onClosed = [self] {
        if (self) self->StartRoutine(self->delayChangeNormalAdBool());
        // Outside the test of self, so the clock restarts even if the driver was destroyed while
        // the ad was open.
        Time::SetScale(1.0f);
        Log::Info("HandleAdClosed event received");
    };
    interstitial->Load();
}

void AppOpenAdManager::HandleInterstitialFailedToLoad(const AdError& error) {
    Log::Info("Failed to load inter ads tier : ", tier_inter_index);
    ++tier_inter_index;
    Log::Info("tier_inter = ", tier_inter_index);
    // Tiers 2 and 3 are tried at once. After tier 3 the index goes from 4 back to 1 and no request
    // follows, which keeps failures from looping without end.
    if (tier_inter_index > 3)
        tier_inter_index = 1;
    else
        RequestAndLoadInterstitialAd();
    Log::Info("Interstitial failed to load: ", error.message);
}

void AppOpenAdManager::ShowFallbackInterstitialAd() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        return;
    }
    // Nothing is shown on this call; the load started here can serve a later one.
    RequestAndLoadInterstitialAd();
    Log::Info("AppOpenAdManager: the fallback interstitial is not ready yet");
}

void AppOpenAdManager::DestroyInterstitialAd() {
    // Null before the first request, when there is nothing to destroy.
    if (interstitial) interstitial->Destroy();
}

Routine AppOpenAdManager::delayIsShowingAdFalse() {
    co_await Seconds(10.0);
    isShowingAd = false;
}

// Holds the mediation flag up for two seconds after closing, so an app-open ad does not follow
// straight on the interstitial.
Routine AppOpenAdManager::delayChangeNormalAdBool() {
    co_await Seconds(2.0);
    // Looked up after the wait, because the mediation driver may have changed or gone meanwhile.
    if (Dorv_Ad* mediation = Dorv_Ad::Current)
        mediation->isShowingNormalAd = false;
    else
        Log::Warning("AppOpenAdManager: no ad mediation driver; its showing flag is not cleared");
}
