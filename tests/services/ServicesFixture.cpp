#include "ServicesFixture.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Analytics.h"
#include "services/AppOpenAdManager.h"
#include "services/Dorv_Ad.h"
#include "services/Dorv_Interface.h"
#include "services/Sdk_Analytics.h"

using namespace platform;

namespace testing_support {

ServicesFixture::ServicesFixture(Options options) {
    options.ads.loadSeconds = 0.0;
    if (!options.ads.closeAfter) options.ads.closeAfter = 0.5;
    w->Module<AdMediation>().Configure({true, 0.0, options.ads});
    w->Module<AdNetwork>().Configure({true, 0.0, options.ads});
    w->Module<Analytics>().Configure({{},
                                      options.analyticsAvailable
                                          ? Analytics::DependencyStatus::Available
                                          : Analytics::DependencyStatus::UnavailableMissing,
                                      0.0});

    GameObject& ads = w.Create("Ads");
    ads.SetActive(false);
    ad = &ads.AddComponent<Dorv_Ad>();
    ad->interAdUnitId = kInter;
    ad->RewardAdUnitId = kReward;
    ad->bannerAdUnitId = kBanner;
    ad->adPlatform = "TestMediation";
    appOpen = &ads.AddComponent<AppOpenAdManager>();
    appOpen->ID_TIER_1 = "aoa1";
    appOpen->ID_TIER_2 = "aoa2";
    appOpen->ID_TIER_3 = "aoa3";
    appOpen->ID_INTER_TIER_1 = "fallback1";
    appOpen->ID_INTER_TIER_2 = "fallback2";
    appOpen->ID_INTER_TIER_3 = "fallback3";
    analytics = &ads.AddComponent<Sdk_Analytics>();
    ads.SetActive(true);
    if (options.facade) facade = &w.Create("Services").AddComponent<Dorv_Interface>();
}

bool ServicesFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        w.Step();
    }
    return done();
}

void ServicesFixture::WaitReady() {
    StepUntil([&] { return ad->RewardedReady() && analytics->isInit_analytics(); }, 120);
}

std::vector<std::string> ServicesFixture::AnalyticsNames() {
    return w->Module<Analytics>().sentNames();
}

bool ServicesFixture::AnalyticsSent(const std::string& name) {
    const auto names = AnalyticsNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace testing_support
