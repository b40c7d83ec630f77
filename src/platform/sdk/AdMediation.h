#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/math/Rect.h"
#include "platform/render/Drawable.h"
#include "platform/sdk/AdPanel.h"
#include "platform/sdk/AdTypes.h"

namespace platform {

// Stand-in for the ad mediation SDK: interstitial, rewarded video and banner units by id.
// A shown ad is a full-screen panel; every event reaches the game on the main thread.
class AdMediation : public WorldModule, public Drawable {
public:
    enum class Format { Interstitial, Rewarded, Banner };

    // One subscriber per event, as the game's driver subscribes once.
    struct Events {
        std::function<void(const std::string& unit, const AdInfo&)> loaded;
        std::function<void(const std::string& unit, const AdError&)> loadFailed;
        std::function<void(const std::string& unit, const AdInfo&)> displayed;
        std::function<void(const std::string& unit, const AdError&, const AdInfo&)> displayFailed;
        std::function<void(const std::string& unit, const AdInfo&)> clicked;
        std::function<void(const std::string& unit, const AdInfo&)> hidden;
        std::function<void(const std::string& unit, const AdInfo&)> revenuePaid;
        // Rewarded only: label and amount of the reward.
        std::function<void(const std::string& unit, const std::string& label, int amount, const AdInfo&)> rewardReceived;
    };

    struct Config {
        bool initializes = true;
        double initSeconds = 0.2;
        AdScript defaults;
    };

    explicit AdMediation(World& world);
    ~AdMediation() override;

    void Configure(Config config) { config_ = std::move(config); }
    // Scripts per ad-unit id; others follow the configured defaults.
    void SetScript(const std::string& unit, AdScript script) { scripts_[unit] = std::move(script); }

    // The key is kept, never logged.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    bool hasSdkKey() const { return !sdkKey_.empty(); }
    void Initialize(std::function<void()> onInitialized);
    bool initialized() const { return initialized_; }

    Events& events(Format format) { return events_[static_cast<int>(format)]; }

    void Load(Format format, const std::string& unit);
    bool IsReady(Format format, const std::string& unit) const;
    void Show(Format format, const std::string& unit);

    void CreateBanner(const std::string& unit);  // bottom centre
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    bool bannerVisible() const { return bannerShown_; }

    bool showing() const { return panel_.visible(); }
    AdPanel& panel() { return panel_; }

    void BeginFrame() override;
    void WorldEnding() override;
    void EmitDrawItems(DrawList& list) override;  // the banner

    static const char* FormatName(Format format);
    static Rect BannerRect();

private:
    struct Unit {
        enum class State { Idle, Loading, Ready } state = State::Idle;
        uint64_t generation = 0;
    };
    const AdScript& ScriptFor(const std::string& unit) const;
    AdInfo InfoFor(Format format, const std::string& unit) const;
    Unit& UnitFor(Format format, const std::string& unit) { return units_[{static_cast<int>(format), unit}]; }
    // Queues an event for the main thread, from a worker thread when the script says so.
    void Raise(const AdScript& script, std::function<void()> event);
    void Finish(bool rewardNow);

    Config config_;
    std::map<std::string, AdScript> scripts_;
    std::string sdkKey_;
    bool initialized_ = false;
    Events events_[3];
    std::map<std::pair<int, std::string>, Unit> units_;

    AdPanel panel_;
    struct Showing {
        Format format = Format::Interstitial;
        std::string unit;
        bool rewarded = false;  // the reward was earned
    } showing_;

    std::string bannerUnit_;
    bool bannerShown_ = false;
    bool bannerRegistered_ = false;
    // The "SDK thread" that raises scripted events off the main thread, in order.
    void StopWorker();
    std::thread worker_;
    std::mutex workerMutex_;
    std::condition_variable workerWake_;
    std::deque<std::function<void()>> workerQueue_;
    bool workerStop_ = false;
};

}  // namespace platform
