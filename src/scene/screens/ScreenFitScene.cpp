#include "scene/screens/ScreenFitScene.h"

#include <initializer_list>

#include "battle/Done_GameController.h"
#include "platform/app/AppInfo.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FixResolutionCanvas.h"
#include "screens/FormMenuHome.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/FormSetup.h"
#include "screens/IphoneX.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

// Screens taller than 9:16 scale by width, so nothing runs off the sides; wider ones by
// height, so nothing runs off the top and bottom. Near 9:16 both agree.
struct FitRow {
    float Factor919, Factor918, Factor916, Factor1016, Factor23, Factor34;
};
constexpr FitRow kFit{0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};

// Canvas units the bars move by on 2:1 and taller screens.
constexpr float kBelowNotch = -20.0f;
constexpr float kAboveHomeIndicator = 40.0f;

void Fit(GameObject& canvas) {
    // A scene with no camera shows nothing, so it has no screen to fit.
    if (canvas.GetComponent<FixResolutionCanvas>() || !Camera::main()) return;
    // Set up before it is added: an active canvas measures the screen as it arrives.
    FixResolutionCanvas fit;
    fit.MainCam = Camera::main();
    fit.Factor919 = kFit.Factor919;
    fit.Factor918 = kFit.Factor918;
    fit.Factor916 = kFit.Factor916;
    fit.Factor1016 = kFit.Factor1016;
    fit.Factor23 = kFit.Factor23;
    fit.Factor34 = kFit.Factor34;
    canvas.AddComponent<FixResolutionCanvas>(fit);
}

GameObject* Named(GameObject* root, const char* name) {
    Transform* t = root ? root->transform().Find(name) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

void Bars(World& world, GameObject& canvas, const char* name, std::initializer_list<GameObject*> top,
          std::initializer_list<GameObject*> bottom) {
    GameObject& holder = Child(world, name, canvas, false);
    auto& bars = holder.AddComponent<IphoneX>();
    for (GameObject* o : top) bars.objectIphoneup.emplace_back(o);
    for (GameObject* o : bottom) bars.bot.emplace_back(o);
    bars.tungdo = kBelowNotch;
    bars.tungdo2 = kAboveHomeIndicator;
    holder.SetActive(true);
}

// The services holder's texts wait at the canvas's middle for the screens to take them. The
// version goes to the corner of the settings panel; those no screen took stay out of sight
// rather than piling up over every screen.
void HolderTexts(World& world, Done_GameController& c, GameObject& canvas) {
    GameObject* holder = Named(&canvas, "HolderTexts");
    if (!holder) return;
    GameObject* settings = c.UIcontrol && c.UIcontrol->formSetup ? &c.UIcontrol->formSetup->gameObject() : nullptr;
    GameObject* panel = Named(settings, "SetupPanel");
    if (GameObject* version = Named(holder, "Version_text"); version && panel) {
        version->transform().SetParent(&panel->transform(), false);
        BuildLayout(world, *panel, {
            {"Version_text", "", Anchor::Bottom, 330, 30, 200, 40, Kind::Label, "", Color(0.8f, 0.85f, 1.0f), 26},
        });
        // The services write the version at their creation, before the layout's empty label.
        if (c.watchToEarnCoin && c.watchToEarnCoin->Version_text)
            c.watchToEarnCoin->Version_text->SetText(std::string("Version ") + AppInfo::version());
    }
    for (int i = holder->transform().childCount() - 1; i >= 0; --i)
        holder->transform().GetChild(i)->gameObject().SetActive(false);
}

}  // namespace

void ScreenFitScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    Fit(canvas);
    HolderTexts(world, c, canvas);
    GameObject* home = c.formMenuHome ? &c.formMenuHome->gameObject() : nullptr;
    GameObject* bar = c.formCoinGem ? &c.formCoinGem->gameObject() : nullptr;
    // The buttons below the coin bar are clear of the notch already.
    Bars(world, canvas, "IphoneXHome", {Named(bar, "CoinBack"), Named(bar, "GemBack")},
         {Named(home, "LikeButton"), Named(home, "CommunityButton"), Named(home, "MoreGameIcon"), Named(home, "Time1"),
          Named(home, "Time2"), Named(home, "note")});

    GameObject* map = c.Campaign ? Named(c.Campaign.get(), "CampaignCanvas") : nullptr;
    if (!map) return;
    Fit(*map);
    Bars(world, *map, "IphoneXMap",
         {Named(map, "BackButton"), Named(map, "CampaignTitle"), Named(map, "StarIcon"), Named(map, "Star_Campaign")},
         {Named(map, "BossButton"), Named(map, "EndlessButton")});
}

}  // namespace scene
