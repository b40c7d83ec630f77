/*
 * Runs the social SDK from a single instance: start, login, the login gift, shares and
 * invitations. setInit is the common entry: before the SDK is ready it starts Init, whose callback
 * only activates the app, and afterwards it leads through initCallback to the login prompt or
 * straight to afterlogin. Answers come back through Bound to the matching member. IsLogIn marks a
 * login the player asked for, and OnFrame clears it once the SDK reports one.
 */
#include "services/FB_Controller.h"

#include <nlohmann/json.hpp>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/net/UrlOpener.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "progression/Controller_Each_Quest.h"
#include "screens/FormTilleCoinAndGem.h"
#include "services/Dorv_Interface.h"
#include "services/OutsideLinks.h"

using namespace platform;

namespace {

constexpr const char* kInvitation = "I'm on level  !. Come play this great game!";

template <class Fn>
SocialNetwork::ResultCallback Bound(FB_Controller* self, Fn fn) {
    // The reference is tested when the answer arrives, so an answer that outlives the component is
    // dropped instead of calling into a destroyed object.
    return [ref = Ref<FB_Controller>(self), fn](const SocialNetwork::Result& r) {
        if (ref) (ref.get()->*fn)(r);
    };
}

}  // namespace

SocialNetwork& FB_Controller::Sdk() const { return world().Module<SocialNetwork>(); }

void FB_Controller::OnCreate() {
    // The first instance keeps the slot; a later one destroys its whole game object, with any
    // other components on it.
    if (Current && Current != this) {
        Log::Info("FB_Controller: a social controller is already running; \"", gameObject().name(),
                  "\" removes itself");
        world().Destroy(gameObject());
        return;
    }
    Current = this;
}

void FB_Controller::OnDestroy() {
    // A duplicate that removes itself also passes here and must not clear the slot of the running
    // instance.
    if (Current == this) Current = nullptr;
}

void FB_Controller::OnFirstFrame() { StartRoutine(InitDelay()); }

Routine FB_Controller::InitDelay() {
    co_await Seconds(0.0);
    setInit();
}

void FB_Controller::OnFrame() {
    if (IsLogIn && Sdk().IsLoggedIn()) IsLogIn = false;
}

void FB_Controller::LoginFB() {
    setInit();
    IsLogIn = true;
}

void FB_Controller::setInit() {
    if (Sdk().IsInitialized()) {
        initCallback();
        return;
    }
    Sdk().Init([self = Ref<FB_Controller>(this)] {
        if (self) self->callBackFirst();
    }, &FB_Controller::OnHideGame);
}

void FB_Controller::callBackFirst() {
    if (Sdk().IsInitialized()) Sdk().ActivateApp();
}

void FB_Controller::initCallback() {
    if (!Sdk().IsInitialized()) return;
    Sdk().ActivateApp();
    // A player who is logged in already skips the prompt but goes through the same follow-up.
    if (Sdk().IsLoggedIn()) {
        afterlogin();
        return;
    }
    Sdk().LogInWithReadPermissions({}, Bound(this, &FB_Controller::LoginCallback));
}

void FB_Controller::LoginCallback(const SocialNetwork::Result& result) {
    // An answer without an error text does not prove a login by itself, so the SDK's own state is
    // asked as well.
    if (result.error.empty() && Sdk().IsLoggedIn()) afterlogin();
}

// Runs on every successful pass, also for a player who was logged in before, so each step here
// must bear repeating; the gift is held to one payment by its own stored key.
void FB_Controller::afterlogin() {
    Store::SetInt("FB_Login", 1);
    if (loginPanel) loginPanel->SetActive(false);
    Add_coin_LoginFB();
    Sdk().Api("/me?fields=name", "GET", Bound(this, &FB_Controller::NameCallback));
    if (Dorv_Interface* facade = Dorv_Interface::Current) facade->LogInFb();
}

void FB_Controller::NameCallback(const SocialNetwork::Result& result) {
    // With false as the last argument a malformed body gives a discarded value instead of an
    // exception, and is_object then rejects it.
    const auto answer = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (!result.error.empty() || !answer.is_object() || !answer.contains("name") || !answer["name"].is_string()) {
        Log::Error("FB_Controller: the name lookup answered without a name",
                   result.error.empty() ? std::string() : " (" + result.error + ")");
        return;
    }
    Log::Info("fbName: ", answer["name"].get<std::string>());
}

void FB_Controller::OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1.0f : 0.0f); }

void FB_Controller::Add_coin_LoginFB() {
    if (Store::HasKey("Add_coin_LoginFB")) return;
    // Written before the coins are added, so later calls, from here or from the friend list, find
    // the key and pay nothing.
    Store::SetInt("Add_coin_LoginFB", 1);
    // Straight into the counter: a gift, not a collected coin.
    Store::SetInt("gold", Store::GetInt("gold") + kLoginGift);
    kk = {"gold"};
    ss = {kLoginGift};
    // Only the display depends on the controller; the 500 coins are in the store by now.
    if (Done_GameController* c = Done_GameController::Current) {
        c->HieuUngNhanTien(kk, ss);
        if (c->formCoinGem) c->formCoinGem->UpdateGold();
    }
}

void FB_Controller::Logout() { Sdk().LogOut(); }

void FB_Controller::shareGame() {
    // Without a login the request turns into a login attempt, and the share is not taken up again
    // afterwards.
    if (!Sdk().IsLoggedIn()) {
        setInit();
        return;
    }
    SocialNetwork::FeedShare share;
    share.link = OutsideLinks::AppStorePage();
    share.linkName = "Vexora";
    share.linkCaption = "Best Shoot'em up game";
    share.linkDescription = "Bring you back to childhood for free on Mobile!";
    share.picture = Settings::GetString("share_picture_url");
    Sdk().ShareLink(share, Bound(this, &FB_Controller::ShareCallBack));
}

void FB_Controller::ShareCallBack(const SocialNetwork::Result& result) {
    if (result.cancelled) {
        Log::Info("Share Cancelled");
        return;
    }
    if (!result.error.empty()) {
        Log::Info("Error on Share!");
        return;
    }
    // An answer with neither an error nor a result is not taken as a share, so the quests do not
    // move.
    if (result.rawResult.empty()) return;
    Log::Info("Success on share");
    // One share raises all three stored counters, and they are written before the rows are told to
    // update.
    for (const char* key : {"Q117", "Q118", "Q119"}) Store::SetInt(key, Store::GetInt(key) + 1);
    for (const auto& row : quest_fb)
        if (row) row->SetProgress();
}

void FB_Controller::InviteFriendJoinGame() {
    SocialNetwork::AppRequest request;
    request.message = kInvitation;
    request.filters = {"app_non_users"};
    Sdk().SendAppRequest(request, Bound(this, &FB_Controller::ApRequestCallback));
}

void FB_Controller::ApRequestCallback(const SocialNetwork::Result& result) {
    Log::Info(!result.error.empty() || result.cancelled ? "Invite Failed" : "Invite Success");
}

void FB_Controller::GetFriends() {
    // Clears the pending-login mark just as OnFrame does; it requests nothing from the SDK.
    if (Sdk().IsLoggedIn()) IsLogIn = false;
}

void FB_Controller::Rate() {
    if (Dorv_Interface* facade = Dorv_Interface::Current)
        facade->RateInApp();
    else
        Log::Warning("FB_Controller: no services facade; no review prompt");
}

void FB_Controller::OpenForceUpdateLink() { OpenUrl(OutsideLinks::AppStorePage()); }

void FB_Controller::likepage() { OpenUrl(Settings::GetString("community_page_url")); }

void FB_Controller::DienDanChemGio() {
    OpenUrl(Settings::GetString("community_app_link"));
    OpenUrl(Settings::GetString("community_page_url"));
}
