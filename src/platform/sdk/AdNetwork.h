/*
 * Declares a scripted ad network whose ad objects carry their own event handlers. The network
 * creates the ads, fills in their private fields as a friend, and lends them its script lookup,
 * its callback queue and its single panel. A unit's behaviour comes from its own script if it has
 * one, otherwise from the configured defaults. Initialize must have completed by the time a load
 * answers, or that load fails.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/sdk/AdPanel.h"
#include "platform/sdk/AdTypes.h"

namespace platform {

// Stand-in for the ad network SDK: app-open ads and interstitials by ad-unit id. A shown ad
// is a full-screen panel; every event reaches the game on the main thread.
class AdNetwork : public WorldModule {
public:
    // These settings are read when a call needs them, so Configure must come before Initialize for
    // initializes and initSeconds to count.
    struct Config {
        bool initializes = true;
        double initSeconds = 0.2;
        AdScript defaults;
    };

    // What an ad's paid event carries: micros of the currency.
    struct AdValue {
        std::string currencyCode = "USD";
        int64_t valueMicros = 0;
    };

    class AppOpenAd {
    public:
        // Show copies these handlers when it is called, so they must be set before it; later
        // changes don't affect that show.
        std::function<void()> onPresented, onDismissed, onImpression;
        std::function<void(const AdError&)> onFailedToPresent;
        std::function<void(const AdValue&)> onPaid;
        void Show();
        const std::string& unit() const { return unit_; }

    private:
        friend class AdNetwork;
        // A plain pointer with no ownership: the network must outlive any ad on which Show is
        // called.
        AdNetwork* network_ = nullptr;
        std::string unit_;
        // Set by the first Show that finds the panel free; an ad object can't be presented twice.
        bool shown_ = false;
    };

    // Load keeps only a weak reference to the ad until the answer is due, so the object must be
    // held by a shared_ptr, as CreateInterstitial provides, and the caller must keep it to hear
    // the result.
    class Interstitial : public std::enable_shared_from_this<Interstitial> {
    public:
        // onLoaded is read when the load answers, while onOpening and onClosed are copied at Show.
        std::function<void()> onLoaded, onOpening, onClosed;
        std::function<void(const AdError&)> onFailedToLoad;
        void Load();
        bool IsLoaded() const { return loaded_; }
        void Show();
        void Destroy();
        const std::string& unit() const { return unit_; }

    private:
        friend class AdNetwork;
        AdNetwork* network_ = nullptr;
        std::string unit_;
        // loading_ and loaded_ are not true together: the answer clears the first before it may
        // set the second.
        bool loading_ = false, loaded_ = false, destroyed_ = false;
    };

    using AppOpenCallback = std::function<void(std::shared_ptr<AppOpenAd>, const AdError* error)>;

    explicit AdNetwork(World& world);

    void Configure(Config config) { config_ = std::move(config); }
    // A load uses the script as it stood at the request, but Show looks it up again, so a change
    // in between affects the display.
    void SetScript(const std::string& unit, AdScript script) { scripts_[unit] = std::move(script); }

    void SetAppPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
    void SetTestDeviceIds(std::vector<std::string> ids) { testDeviceIds_ = std::move(ids); }
    void Initialize(std::function<void()> onComplete);
    bool initialized() const { return initialized_; }

    // Portrait only, as the game is.
    void LoadAppOpenAd(const std::string& unit, AppOpenCallback callback);
    std::shared_ptr<Interstitial> CreateInterstitial(const std::string& unit);

    bool showing() const { return panel_.visible(); }
    AdPanel& panel() { return panel_; }

    void BeginFrame() override;
    // Hides the panel without posting the closing handler, since BeginFrame does nothing for a
    // hidden panel.
    void WorldEnding() override { panel_.Hide(); }

private:
    const AdScript& ScriptFor(const std::string& unit) const;
    void Post(std::function<void()> fn);
    void PostAfter(double seconds, std::function<void()> fn);
    void Present(const std::string& unit, std::function<void()> onClosed);

    Config config_;
    std::map<std::string, AdScript> scripts_;
    bool initialized_ = false;
    bool pauseOnBackground_ = false;
    std::vector<std::string> testDeviceIds_;
    AdPanel panel_;
    // Held from Present until the panel reports Closed.
    std::function<void()> onPanelClosed_;
};

}  // namespace platform
