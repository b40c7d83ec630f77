/*
 * Simulates an ad service from scripts: loads take a set time and then fill or fail, full-screen
 * ads run on a panel, and a banner is drawn as two items. A full-screen unit goes from idle
 * through loading to ready, and an accepted show makes it idle again. Events are handed to the
 * callback module, directly or through a worker thread, as the unit's script says. One panel and
 * one record of what is showing serve both full-screen formats, so a second show fails while the
 * panel is up.
 */
#include "platform/sdk/AdMediation.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/sdk/SdkCallbacks.h"

namespace platform {

AdMediation::AdMediation(World& world) : WorldModule(world), panel_(world) {}

// The worker is joined first because its loop uses this object's mutex, queue and condition
// variable, and destroying a joinable thread would end the program.
AdMediation::~AdMediation() {
    StopWorker();
    if (bannerRegistered_) {
        if (auto* list = world().FindModule<DrawList>()) list->Unregister(*this);
    }
}

// Returns at once when no worker is running, so the world's end and the destructor can both call
// it.
void AdMediation::StopWorker() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(workerMutex_);
        // Set under the lock, so the worker cannot miss the change between testing its condition
        // and going to sleep.
        workerStop_ = true;
    }
    workerWake_.notify_all();
    worker_.join();
}

void AdMediation::WorldEnding() {
    StopWorker();
    panel_.Hide();
    // Passing the stored name gets past the unit check in HideBanner.
    HideBanner(bannerUnit_);
}

const char* AdMediation::FormatName(Format format) {
    switch (format) {
        case Format::Interstitial: return "INTER";
        case Format::Rewarded: return "REWARDED";
        case Format::Banner: return "BANNER";
    }
    return "";
}

// The result refers into the script table or to the defaults, so it is valid only while those
// entries stay in place.
const AdScript& AdMediation::ScriptFor(const std::string& unit) const {
    auto it = scripts_.find(unit);
    return it == scripts_.end() ? config_.defaults : it->second;
}

AdInfo AdMediation::InfoFor(Format format, const std::string& unit) const {
    const AdScript& s = ScriptFor(unit);
    return AdInfo{s.network, unit, FormatName(format), s.revenue};
}

void AdMediation::Raise(const AdScript& script, std::function<void()> event) {
    auto& callbacks = world().Module<SdkCallbacks>();
    if (!script.fromWorkerThread) {
        callbacks.Post(std::move(event));
        return;
    }
    if (!worker_.joinable()) {
        // The poster is fetched here on the calling thread, so the worker itself never reaches
        // into the world.
        worker_ = std::thread([this, post = callbacks.poster()] {
            std::unique_lock lock(workerMutex_);
            for (;;) {
                workerWake_.wait(lock, [this] { return workerStop_ || !workerQueue_.empty(); });
                // An empty queue after waking means stop was asked for; events still queued at
                // that moment are posted first.
                if (workerQueue_.empty()) return;
                auto next = std::move(workerQueue_.front());
                workerQueue_.pop_front();
                // Released while posting, so that Raise can queue further events without waiting
                // for the post.
                lock.unlock();
                post(std::move(next));
                lock.lock();
            }
        });
    }
    {
        std::lock_guard lock(workerMutex_);
        workerQueue_.push_back(std::move(event));
    }
    workerWake_.notify_one();
}

void AdMediation::Initialize(std::function<void()> onInitialized) {
    if (!config_.initializes) {
        Log::Info("AdMediation: initialisation started; this run is scripted never to finish");
        return;
    }
    if (sdkKey_.empty()) Log::Warning("AdMediation: initialising without an SDK key");
    world().Module<SdkCallbacks>().PostAfter(config_.initSeconds, [this, done = std::move(onInitialized)] {
        // Set before the handler runs, so the handler can start loading ads straight away.
        initialized_ = true;
        Log::Info("AdMediation: initialised (desktop stand-in)");
        if (done) done();
    });
}

void AdMediation::Load(Format format, const std::string& unit) {
    if (!initialized_) {
        Log::Warning("AdMediation: ", FormatName(format), " unit \"", unit, "\" asked to load before initialisation");
        return;
    }
    Unit& u = UnitFor(format, unit);
    // A unit that is already loading or ready ignores a further request, and no event is raised
    // for it.
    if (u.state != Unit::State::Idle) return;
    u.state = Unit::State::Loading;
    // Numbers this request, so that the delayed callback can tell whether it still belongs to the
    // unit's latest load.
    const uint64_t generation = ++u.generation;
    // Copied, since the callback runs later and should follow the script as it stood when the load
    // began.
    const AdScript script = ScriptFor(unit);
    world().Module<SdkCallbacks>().PostAfter(script.loadSeconds, [this, format, unit, generation, script] {
        Unit& now = UnitFor(format, unit);
        if (now.generation != generation || now.state != Unit::State::Loading) return;
        Events& ev = events(format);
        if (script.fill) {
            // The state changes before the event goes out, so a loaded handler can show the ad at
            // once.
            now.state = Unit::State::Ready;
            AdInfo info = InfoFor(format, unit);
            // The handlers are held by reference and read when the event runs, so one set after
            // the load began is still called.
            Raise(script, [&ev, unit, info] { if (ev.loaded) ev.loaded(unit, info); });
        } else {
            now.state = Unit::State::Idle;
            AdError error{204, "NoFill", script.failMessage};
            Raise(script, [&ev, unit, error] { if (ev.loadFailed) ev.loadFailed(unit, error); });
        }
    });
}

bool AdMediation::IsReady(Format format, const std::string& unit) const {
    // A plain find adds no entry when the unit is unknown.
    auto it = units_.find({static_cast<int>(format), unit});
    return it != units_.end() && it->second.state == Unit::State::Ready;
}

// Refusals are reported through displayFailed, not to the caller. The order matters: a busy panel
// leaves a ready ad ready, while a scripted display failure uses it up.
void AdMediation::Show(Format format, const std::string& unit) {
    const AdScript& script = ScriptFor(unit);
    Events& ev = events(format);
    const AdInfo info = InfoFor(format, unit);
    auto fail = [&](int code, const char* name, std::string message) {
        AdError error{code, name, std::move(message)};
        Raise(script, [&ev, unit, error, info] { if (ev.displayFailed) ev.displayFailed(unit, error, info); });
    };
    if (panel_.visible()) return fail(-23, "FullscreenAdAlreadyShowing", "Another ad is showing");
    if (!IsReady(format, unit)) return fail(-24, "FullscreenAdNotReady", "The ad is not ready");
    UnitFor(format, unit).state = Unit::State::Idle;  // an ad is shown once
    if (script.displayFails) return fail(-23, "FullscreenAdDisplayFailed", "The ad could not be displayed");

    // BeginFrame and Finish learn from this record which unit the panel belongs to; its reward
    // flag starts out false for each show.
    showing_ = Showing{format, unit, false};
    const bool rewarded = format == Format::Rewarded;
    panel_.Show(rewarded ? "Rewarded video" : "Interstitial",
                script.network + (rewarded ? " - watch to the end for the reward" : ""),
                script.duration, script.closeAfter);
    // Both calls share one event, so displayed comes before the revenue.
    Raise(script, [&ev, unit, info] {
        if (ev.displayed) ev.displayed(unit, info);
        if (ev.revenuePaid) ev.revenuePaid(unit, info);
    });
}

void AdMediation::Finish(bool rewardNow) {
    const std::string unit = showing_.unit;
    const AdScript& script = ScriptFor(unit);
    Events& ev = events(showing_.format);
    const AdInfo info = InfoFor(showing_.format, unit);
    // Hidden before the closing events are raised, so that a handler finds the panel free for the
    // next ad.
    panel_.Hide();
    // One batch, so that the reward always comes before the close.
    Raise(script, [&ev, unit, info, rewardNow] {
        if (rewardNow && ev.rewardReceived) ev.rewardReceived(unit, "coins", 1, info);
        if (ev.hidden) ev.hidden(unit, info);
    });
}

// Drives the open panel on unscaled time, so slowing or stopping the game's time scale does not
// hold up the countdown. The closeAfter setting picks where a reward is paid: at the countdown's
// end without it, at the close with it.
void AdMediation::BeginFrame() {
    if (!panel_.visible()) return;
    const AdScript& script = ScriptFor(showing_.unit);
    const bool rewardedFormat = showing_.format == Format::Rewarded;
    Events& ev = events(showing_.format);
    const std::string unit = showing_.unit;
    const AdInfo info = InfoFor(showing_.format, unit);
    switch (panel_.Update(world().clock().unscaledDeltaTime())) {
        case AdPanel::Event::None:
            break;
        case AdPanel::Event::CountdownEnded:
            // A person watched it to the end.
            if (rewardedFormat && !script.closeAfter && !showing_.rewarded) {
                // Keeps another countdown event in the same show from paying twice.
                showing_.rewarded = true;
                Raise(script, [&ev, unit, info] { if (ev.rewardReceived) ev.rewardReceived(unit, "coins", 1, info); });
            }
            break;
        case AdPanel::Event::Clicked:
            Raise(script, [&ev, unit, info] { if (ev.clicked) ev.clicked(unit, info); });
            break;
        case AdPanel::Event::Closed:
            // Requiring closeAfter here keeps an ad already paid at the countdown's end from being
            // paid again.
            Finish(rewardedFormat && script.closeAfter && script.reward);
            break;
    }
}

// Only remembers the name that ShowBanner will accept; nothing is drawn or raised yet.
void AdMediation::CreateBanner(const std::string& unit) { bannerUnit_ = unit; }

Rect AdMediation::BannerRect() {
    // A 1920 pixel wide screen gives a 1000 wide banner starting at (1920 - 1000) / 2 = 460; an
    // 800 wide one is filled from 0.
    const float w = std::min(static_cast<float>(Screen::width()), 1000.0f);
    const float h = 150.0f;
    return Rect((static_cast<float>(Screen::width()) - w) / 2, 0.0f, w, h);
}

void AdMediation::ShowBanner(const std::string& unit) {
    if (unit.empty() || unit != bannerUnit_) {
        Log::Warning("AdMediation: banner \"", unit, "\" was never created");
        return;
    }
    // A repeated call ends here, so revenue is raised once for each time the banner goes from
    // hidden to shown.
    if (bannerShown_) return;
    bannerShown_ = true;
    if (!bannerRegistered_) {
        world().Module<DrawList>().Register(*this);
        bannerRegistered_ = true;
    }
    const AdInfo info = InfoFor(Format::Banner, unit);
    Events& ev = events(Format::Banner);
    Raise(ScriptFor(unit), [&ev, unit, info] { if (ev.revenuePaid) ev.revenuePaid(unit, info); });
}

void AdMediation::HideBanner(const std::string& unit) {
    if (unit != bannerUnit_) return;
    bannerShown_ = false;
    if (bannerRegistered_) {
        // FindModule allows for a draw list that is already gone when the world ends.
        if (auto* list = world().FindModule<DrawList>()) list->Unregister(*this);
        bannerRegistered_ = false;
    }
}

void AdMediation::EmitDrawItems(DrawList& list) {
    if (!bannerShown_) return;
    const Rect r = BannerRect();
    // Filled in place, as sprites are: the banner shows in every frame of a battle.
    auto place = [&](DrawItem& item) {
        item.space = DrawSpace::Screen;
        // One layer behind the panel, so a full-screen ad covers the banner.
        item.sortingLayer = AdPanel::kSortingLayer - 1;
        item.center = {r.x + r.width / 2, r.y + r.height / 2};
        item.size = {r.width, r.height};
    };
    DrawItem& quad = list.NewItem();
    place(quad);
    quad.sprite = "ad_banner";
    quad.color = Color(0.95f, 0.85f, 0.3f, 1.0f);
    // The quad is complete by now, so nothing depends on its reference outlasting this second
    // NewItem.
    DrawItem& text = list.NewItem();
    place(text);
    text.kind = DrawKind::Text;
    text.color = Color::black();
    constexpr std::string_view kPrefix = "Ad - ";
    const std::string& network = ScriptFor(bannerUnit_).network;
    // Asks for the full length up front: the prefix has 5 characters, so a network name of 6 needs
    // 11.
    std::string label = list.SpareText(kPrefix.size() + network.size());
    label.append(kPrefix).append(network);
    text.runs.push_back({std::move(label), Color::black()});
    text.fontSize = 44.0f;
}

}  // namespace platform
