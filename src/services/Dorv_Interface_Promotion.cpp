/*
 * Rotates the more-games icon and runs the promoted app's panel. `GeneralIcon` starts a chain in
 * which `RandomApp` takes the next link, `createIcon` fetches its picture and `ContinueRandomApp`
 * waits before the next one. When the links are used up, a repeating timer picks among the
 * pictures already fetched. The panel is separate: `EnablePush` fills and opens it, and
 * `click_download_push` opens the link and pays the gold. Icon addresses are checked by
 * `OutsideLinks` before a download.
 */
#include <string>

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/PictureSprites.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormTilleCoinAndGem.h"
#include "services/Dorv_Interface.h"
#include "services/OutsideLinks.h"

using namespace platform;

namespace {

// The picture at `url` as a sprite pivoted at its lower-left corner, when one arrived.
std::optional<Sprite> Downloaded(const HttpRequest& request, const std::string& what) {
    // Call this only after the request has been awaited. A reply that succeeded but holds no
    // picture counts as a failure too.
    const HttpResult& r = request.result();
    if (!r.ok() || !r.picture) {
        Log::Info(what, ": no picture from ", request.url(), r.error.empty() ? "" : " (" + r.error + ")");
        return std::nullopt;
    }
    auto sprite = SpriteFromPicture(*r.picture, Vector2(0.0f, 0.0f));
    if (!sprite) Log::Warning(what, ": the picture from ", request.url(), " could not be read");
    return sprite;
}

}  // namespace

Routine Dorv_Interface::GeneralIcon() {
    co_await Seconds(3.0);
    if (countIconCreate < static_cast<int>(linkApp.size())) RandomApp();
}

// `numbLinkApp` starts at -1. With three links, the first three calls take 0, 1 and 2, and the
// fourth finds 2 >= 2 and starts the timer. The size is cast to int before the subtraction, since
// an unsigned 0 - 1 would wrap; an empty list thus gives -1 >= -1 and goes straight to the timer,
// whose handler returns at once.
void Dorv_Interface::RandomApp() {
    if (numbLinkApp >= static_cast<int>(linkApp.size()) - 1) {
        CallRepeating("randomOnListLoaded", 0.0f, 5.0f, [this] { randomOnListLoaded(); });
        return;
    }
    ++numbLinkApp;
    if (linkApp.empty() || linkIcon.empty()) return;
    UrlMoreGame = linkApp[static_cast<size_t>(numbLinkApp)];
    // With fewer icons than links, the chain ends at the first link that has no icon address.
    if (numbLinkApp >= static_cast<int>(linkIcon.size())) return;
    UrlIconMoreGame = linkIcon[static_cast<size_t>(numbLinkApp)];
    StartRoutine(createIcon());
}

Routine Dorv_Interface::createIcon() {
    if (!OutsideLinks::Allowed(UrlIconMoreGame, "more-games icon")) co_return;
    HttpRequest request = HttpRequest::GetPicture(UrlIconMoreGame);
    co_await request;
    auto sprite = Downloaded(request, "More games icon");
    // Without a picture the downloads and the rotation end here.
    if (!sprite) co_return;
    // One name is added for each link in turn, and a failure ends the chain, so entry i here is
    // the picture of `linkApp[i]`. `randomOnListLoaded` relies on that match.
    iconArray.push_back(sprite->name);
    if (numbLinkApp >= 0 && numbLinkApp < static_cast<int>(iconArray.size()))
        ShowIcon(iconArray[static_cast<size_t>(numbLinkApp)]);
    ++countIconCreate;
    StartRoutine(ContinueRandomApp());
}

Routine Dorv_Interface::ContinueRandomApp() {
    co_await Seconds(5.0);
    RandomApp();
}

void Dorv_Interface::randomOnListLoaded() {
    if (linkApp.empty()) return;
    const int i = Random::Range(0, static_cast<int>(linkApp.size()));
    // A link whose picture was never fetched is skipped, and the present icon and link stay until
    // the next tick. Otherwise both change from the same index, so a click opens the app that is
    // pictured.
    if (i >= static_cast<int>(iconArray.size()) || iconArray[static_cast<size_t>(i)].empty()) return;
    UrlMoreGame = linkApp[static_cast<size_t>(i)];
    ShowIcon(iconArray[static_cast<size_t>(i)]);
}

void Dorv_Interface::ShowIcon(const std::string& sprite) {
    if (!IconObj) return;
    IconObj->sprite = sprite;
    // The icon waits unseen for its first picture.
    IconObj->gameObject().SetActive(true);
}

void Dorv_Interface::clickMoreGame() { OutsideLinks::Open(UrlMoreGame, "more-games link"); }

// The panel opens without waiting for the picture, which `create_push_icon` puts in when the
// download ends.
void Dorv_Interface::EnablePush() {
    if (!PushState) return;
    if (push_name) push_name->SetText(NamePush);
    if (push_coin) push_coin->SetText("+" + std::to_string(coinRewardPush));
    StartRoutine(create_push_icon());
    if (Push_panel) Push_panel->SetActive(true);
}

Routine Dorv_Interface::create_push_icon() {
    if (!OutsideLinks::Allowed(UrlIconPush, "promoted app icon")) co_return;
    HttpRequest request = HttpRequest::GetPicture(UrlIconPush);
    co_await request;
    auto sprite = Downloaded(request, "Promoted app icon");
    // The image is tested after the wait, as it may have gone during the download.
    if (sprite && push_avt) push_avt->sprite = sprite->name;
}

// Pays once per promotion: only while it is on and not clicked yet.
void Dorv_Interface::click_download_push() {
    // Opening comes first: a link that is refused pays nothing.
    if (!OutsideLinks::Open(UrlPush, "promoted app link")) return;
    if (Store::GetInt("push") != 0 || statusPush != 1) return;
    // Marked before the gold is paid. A later click finds 1 here and only opens the link.
    Store::SetInt("push", 1);
    Earn_gift::Earn("gold", coinRewardPush);
    if (Done_GameController* c = Done_GameController::Current)
        if (c->formCoinGem) c->formCoinGem->UpdateGold();
}

// Each present value is passed as its own fallback, so without a coin setting the reward stays at
// its default 1500. `PushState` is not changed here, and the panel takes up new values at the next
// `EnablePush`.
void Dorv_Interface::HandleRemoteUpdate() {
    UrlPush = Settings::GetString("push_url_android", UrlPush);
    statusPush = Settings::GetInt("push_status_android", statusPush);
    coinRewardPush = Settings::GetInt("push_coin_reward_android", coinRewardPush);
    NamePush = Settings::GetString("push_game_name_android", NamePush);
    UrlIconPush = Settings::GetString("push_icon_url_android", UrlIconPush);
}
