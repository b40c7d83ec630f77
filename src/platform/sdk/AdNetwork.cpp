/*
 * Plays scripted ads in place of a network: a load waits the script's load time and then fills or
 * fails, and a show opens the shared panel. Both ad kinds keep a pointer back to the network and
 * go through Present, so one panel serves them both and only one ad can be up at a time.
 * BeginFrame advances that panel and posts the closing handler once it reports Closed. Handlers
 * run later through SdkCallbacks, not inside the call that caused them.
 */
#include "platform/sdk/AdNetwork.h"

#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/SdkCallbacks.h"

namespace platform {

AdNetwork::AdNetwork(World& world) : WorldModule(world), panel_(world) {}

const AdScript& AdNetwork::ScriptFor(const std::string& unit) const {
    auto it = scripts_.find(unit);
    // The reference points into scripts_ or config_, so code that answers later copies the script
    // instead of holding on to it.
    return it == scripts_.end() ? config_.defaults : it->second;
}

void AdNetwork::Post(std::function<void()> fn) { world().Module<SdkCallbacks>().Post(std::move(fn)); }

void AdNetwork::PostAfter(double seconds, std::function<void()> fn) {
    world().Module<SdkCallbacks>().PostAfter(seconds, std::move(fn));
}

void AdNetwork::Initialize(std::function<void()> onComplete) {
    // With initializes off, onComplete is never called and initialized_ stays false, so every
    // later load fails.
    if (!config_.initializes) {
        Log::Info("AdNetwork: initialisation started; this run is scripted never to finish");
        return;
    }
    PostAfter(config_.initSeconds, [this, done = std::move(onComplete)] {
        initialized_ = true;
        if (done) done();
    });
}

void AdNetwork::LoadAppOpenAd(const std::string& unit, AppOpenCallback callback) {
    const AdScript script = ScriptFor(unit);
    PostAfter(script.loadSeconds, [this, unit, script, callback = std::move(callback)] {
        if (!callback) return;
        // Initialisation is tested when the answer is due, not when the load was asked for. With
        // the default 0.2 s to initialise and 0.5 s to load, a load requested together with
        // Initialize can still fill.
        if (!initialized_ || !script.fill) {
            AdError error{3, "NoFill", initialized_ ? script.failMessage : "The SDK is not initialised"};
            callback(nullptr, &error);
            return;
        }
        auto ad = std::make_shared<AppOpenAd>();
        ad->network_ = this;
        ad->unit_ = unit;
        callback(ad, nullptr);
    });
}

void AdNetwork::AppOpenAd::Show() {
    AdNetwork& net = *network_;
    const AdScript& script = net.ScriptFor(unit_);
    auto fail = [&](std::string message) {
        AdError error{1, "Internal", std::move(message)};
        net.Post([cb = onFailedToPresent, error] { if (cb) cb(error); });
    };
    if (shown_) return fail("The ad was shown already");
    // This refusal comes before shown_ is set, so the same ad can be shown once the panel is free.
    // A scripted display failure comes after it and uses the ad up.
    if (net.panel_.visible()) return fail("Another ad is showing");
    shown_ = true;
    if (script.displayFails) return fail("The ad could not be presented");
    // Dollars become whole micros, rounded to the nearest: 0.002 gives 2000.
    const AdValue value{"USD", static_cast<int64_t>(std::llround(script.revenue * 1e6))};
    // The handlers are copied, so the events still arrive if the game drops the ad object right
    // after Show.
    net.Post([presented = onPresented, impression = onImpression, paid = onPaid, value] {
        if (presented) presented();
        if (impression) impression();
        if (paid) paid(value);
    });
    net.Present(unit_, [dismissed = onDismissed] { if (dismissed) dismissed(); });
}

std::shared_ptr<AdNetwork::Interstitial> AdNetwork::CreateInterstitial(const std::string& unit) {
    auto ad = std::make_shared<Interstitial>();
    ad->network_ = this;
    ad->unit_ = unit;
    return ad;
}

void AdNetwork::Interstitial::Load() {
    // A repeated Load while one is pending, or while an ad is loaded, does nothing, so each
    // request gets at most one answer.
    if (destroyed_ || loading_ || loaded_) return;
    loading_ = true;
    AdNetwork& net = *network_;
    const AdScript script = net.ScriptFor(unit_);
    // The game may drop the ad object before the answer; the answer then goes nowhere.
    net.PostAfter(script.loadSeconds, [&net, weak = weak_from_this(), script] {
        auto raw = weak.lock();
        if (!raw || raw->destroyed_) return;
        raw->loading_ = false;
        if (net.initialized_ && script.fill) {
            raw->loaded_ = true;
            if (raw->onLoaded) raw->onLoaded();
        } else {
            AdError error{3, "NoFill", net.initialized_ ? script.failMessage : "The SDK is not initialised"};
            if (raw->onFailedToLoad) raw->onFailedToLoad(error);
        }
    });
}

void AdNetwork::Interstitial::Show() {
    if (destroyed_ || !loaded_ || network_->panel_.visible()) return;
    // The load is used up even when the script makes the display fail, so another Load is needed
    // before the next Show.
    loaded_ = false;
    AdNetwork& net = *network_;
    if (net.ScriptFor(unit_).displayFails) return;  // nothing reports a failed show
    net.Post([opening = onOpening] { if (opening) opening(); });
    net.Present(unit_, [closed = onClosed] { if (closed) closed(); });
}

void AdNetwork::Interstitial::Destroy() {
    // Destruction is final: Load and Show return early from now on, and a pending load answer is
    // dropped.
    destroyed_ = true;
    loaded_ = false;
}

void AdNetwork::Present(const std::string& unit, std::function<void()> onClosed) {
    const AdScript& script = ScriptFor(unit);
    panel_.Show("Ad network", script.network + " - " + unit, script.duration, script.closeAfter);
    // There is one slot for the closing handler, which is why both Show methods check that the
    // panel is hidden before coming here.
    onPanelClosed_ = std::move(onClosed);
}

void AdNetwork::BeginFrame() {
    if (!panel_.visible()) return;
    // Clicks and the end of the countdown are ignored here; only Closed ends the ad.
    if (panel_.Update(world().clock().unscaledDeltaTime()) != AdPanel::Event::Closed) return;
    panel_.Hide();
    // The exchange empties the slot before posting, so a handler is posted once per shown ad.
    if (auto closed = std::exchange(onPanelClosed_, nullptr)) Post(std::move(closed));
}

}  // namespace platform
