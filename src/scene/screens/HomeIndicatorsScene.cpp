/*
 * Puts the notice component under the home form and a coin badge on the login buttons it can find.
 * The notices only borrow objects that the home form and the controller already hold, so those
 * fields must be filled before Build runs. The badges do not depend on the home form and are built
 * even without one.
 */
#include "scene/screens/HomeIndicatorsScene.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/BaoHieu.h"
#include "screens/FormMenuHome.h"
#include "screens/ShowCoinLogin.h"
#include "services/FB_Controller.h"

using namespace platform;

namespace scene {

namespace {

// The login buttons that carry the coin badge, by their path under the canvas.
constexpr const char* kLoginButtons[] = {"LoginPanel/LoginButton", "SocialLeaderboard/NotLogin/LoginButton"};


}  // namespace

void HomeIndicatorsScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    if (FormMenuHome* home = c.formMenuHome.get()) {
        auto& notices = Child(world, "BaoHieu", home->gameObject()).AddComponent<BaoHieu>();
        notices.chamdo = home->chamdo;
        notices.All1 = home->All;
        notices.All2 = home->All2;
        notices.UIcontrol = home->UIcontrol;
        notices.check = c.checkOffer;
        notices.watchtoEarnCoins = c.watchToEarnCoin;
    }
    // The amount comes from the FB_Controller constant, so a gift of 50 would read "+50". The
    // string has to outlive the loop because the label row takes its c_str().
    const std::string reward = "+" + std::to_string(FB_Controller::kLoginGift);
    for (const char* path : kLoginButtons) {
        Transform* button = canvas.transform().Find(path);
        // A path that is not under the canvas costs only its own badge; the loop goes on with the
        // next.
        if (!button) continue;
        GameObject& badge = Child(world, "CoinLogin", button->gameObject());
        BuildLayout(world, badge, {
            {"CoinIcon", "", Anchor::Top, 70, 10, 56, 56, Kind::Picture, "gold coin"},
            {"CoinReward", "", Anchor::Top, 150, 10, 120, 56, Kind::Label, reward.c_str(), kGold, 36},
        });
        badge.AddComponent<ShowCoinLogin>();
    }
}

}  // namespace scene
