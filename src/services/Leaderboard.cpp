/*
 * Switches the panel between its logged-out and logged-in views, asking the social network for the
 * login state each time. LoginFB only starts the login and raises IsLogIn; OnFrame then polls
 * until the network reports a login, when ShowLoggedIn swaps the views and lowers the flag.
 */
#include "services/Leaderboard.h"

#include "platform/core/World.h"
#include "platform/render/PictureSprites.h"
#include "services/FB_Controller.h"

using namespace platform;

namespace {

bool LoggedIn() { return World::Current().Module<SocialNetwork>().IsLoggedIn(); }

}  // namespace

void Leaderboard::Click() {
    if (!LoggedIn()) {
        if (notLogin) notLogin->SetActive(true);
        return;
    }
    if (FBobj) FBobj->initCallback();
    ShowLoggedIn();
    // ShowLoggedIn has just lowered the flag; raising it again makes OnFrame repeat the swap.
    IsLogIn = true;
}

void Leaderboard::LoginFB() {
    if (FBobj) FBobj->setInit();
    IsLogIn = true;
}

void Leaderboard::ShowLoggedIn() {
    if (!LoggedIn()) return;
    if (Logined) Logined->SetActive(true);
    if (notLogin) notLogin->SetActive(false);
    IsLogIn = false;
}

void Leaderboard::OnFrame() {
    if (IsLogIn) ShowLoggedIn();
}

void Leaderboard::FuntionGetProfilePic(const SocialNetwork::Result& result) {
    if (!result.error.empty() || !result.texture) return;
    if (auto sprite = SpriteFromPicture(*result.texture, Vector2(0.0f, 0.0f)); sprite && img_avt)
        img_avt->sprite = sprite->name;
}
