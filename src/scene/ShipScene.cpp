#include "scene/ShipScene.h"
#include "scene/SceneParts.h"

#include <string>

#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "screens/FormInGame.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormPause.h"
#include "screens/TutorialUpgrade.h"

using namespace platform;

namespace scene {
namespace {

// The battle camera shows 5 units above and below the centre.
constexpr float kViewHalfHeight = 5.0f;
// How far in from the screen's side edges and the top the buttons' centres sit.
constexpr float kButtonInset = 0.55f;

GameObject& Picture(World& world, const std::string& name, Transform& parent, const Vector3& at,
                    bool active) {
    GameObject& o = Node(world, name, parent, active);
    o.transform().SetPosition(at);
    o.AddComponent<SpriteRenderer>(name).sortingOrder = 50;
    return o;
}

}  // namespace

void ShipScene::Build(World& world, Done_GameController& c) {
    Transform& root = *c.transform().parent();
    PlayerControll& steering = *c.playerControll;
    FormParameterCampaign& display = *c.formParameterCampaign;
    Transform& canvas = *display.transform().parent();

    // Touches over the pause and shop panels steer nothing.
    steering.PausePanel = &c.formPause->gameObject();
    steering.ShopInGame = c.shopInGame;

    // Dead zones of the on-screen buttons, in world units: pause and bomb in the top corners,
    // the missile and shield items in the bottom corners while they are on offer.
    const float halfWidth = kViewHalfHeight * static_cast<float>(Screen::width()) /
                            static_cast<float>(Screen::height());
    const float x = halfWidth - kButtonInset;
    const float top = kViewHalfHeight - kButtonInset;
    const Vector3 places[PlayerControll::kButtons] = {
        {-x, top, 0}, {x, top, 0}, {-x, -top, 0}, {x, -top, 0}};
    GameObject& zones = Node(world, "SteeringButtons", root);
    for (int i = 0; i < PlayerControll::kButtons; ++i) {
        GameObject& zone = Node(world, "ButtonZone" + std::to_string(i), zones.transform());
        zone.transform().SetPosition(places[i]);
        steering.buton[i] = &zone;
    }
    steering.tenlua1 = display.newTenlua;
    steering.battu1 = display.newKhien;

    // First play: a hand over the ship, then an arrow of the drag, then the ship firing alone.
    GameObject& tutorial = Node(world, "SteeringTutorial", root, false);
    steering.Tutorial = &tutorial;
    steering.Tutorial1 =
        &Picture(world, "tutorial_hand_touch", tutorial.transform(), {0.0f, -2.6f, 0.0f}, true);
    steering.Tutorial2 =
        &Picture(world, "tutorial_hand_drag", tutorial.transform(), {0.0f, -2.6f, 0.0f}, false);
    steering.Tutorial3 =
        &Picture(world, "tutorial_ship_fires", tutorial.transform(), {0.0f, -1.0f, 0.0f}, false);

    GameObject& upgradePanel = Node(world, "TutorialUpgradePanel", canvas, false);
    c.tutorialUpgradePanel = &upgradePanel;
    c.tutorialUpgradeScript = &upgradePanel.AddComponent<TutorialUpgrade>();
    display.Difficulty_InGame =
        &Node(world, "txtDifficulty_InGame", display.transform()).AddComponent<Text>();
}

}  // namespace scene
