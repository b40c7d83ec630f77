#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/sdk/AdTypes.h"

class AppOpenAdManager;
class Dorv_Ad;
class Dorv_Interface;
class Sdk_Analytics;

namespace testing_support {

// The service drivers and the facade on scripted stand-ins: every ad loads at once and closes
// itself half a second after it is shown, rewarded ones with their reward.
class ServicesFixture {
  public:
    struct Options {
        platform::AdScript ads;
        bool analyticsAvailable = true;
        bool facade = true;
    };
    ServicesFixture() : ServicesFixture(Options{}) {}
    explicit ServicesFixture(Options options);

    static constexpr const char* kInter = "inter";
    static constexpr const char* kReward = "reward";
    static constexpr const char* kBanner = "banner";

    TestWorld w;
    Dorv_Ad* ad = nullptr;
    AppOpenAdManager* appOpen = nullptr;
    Sdk_Analytics* analytics = nullptr;
    Dorv_Interface* facade = nullptr;

    // Steps frame by frame until `done` holds; false if it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000);
    // The rewarded video is loaded and the analytics start-up is over.
    void WaitReady();
    // Names the analytics stand-in received, in order.
    std::vector<std::string> AnalyticsNames();
    bool AnalyticsSent(const std::string& name);
};

}  // namespace testing_support
