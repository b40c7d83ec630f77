#include "scene/PickupScene.h"
#include "scene/PhysicsLayers.h"
#include "scene/SceneParts.h"

#include "battle/Done_DestroyByContact1.h"
#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/FormParameterCampaign.h"
#include "weapons/battu.h"

using namespace platform;

namespace scene {
namespace {

// The battle camera shows 5 units above and below the centre; coins go a little below.
constexpr float kViewHalfHeight = 5.0f;
constexpr float kRemoverDepth = 1.5f;
// Wide enough for any coin pushed sideways as it falls.
constexpr float kRemoverWidth = 40.0f;

// The bomb button, in the bottom-left corner of the 1080 x 1920 reference.
constexpr float kButtonSize = 160.0f;
constexpr float kButtonInset = 110.0f;

// Coins meet the ship, its shield and their remover, and nothing else.
void CoinLayers() {
    for (int layer = 0; layer < 32; ++layer) {
        const bool meets = layer == 0 || layer == layers::kCoinRemover;
        Physics2D::IgnoreLayerCollision(layers::kCoin, layer, !meets);
        Physics2D::IgnoreLayerCollision(layers::kCoinRemover, layer, layer != layers::kCoin);
    }
}

void CoinRemover(World& world, Transform& parent) {
    GameObject& o = Node(world, "XoaDuiGa", parent);
    o.SetTag("XoaDuiGa");
    o.SetLayer(layers::kCoinRemover);
    o.transform().SetPosition(Vector3(0.0f, -(kViewHalfHeight + kRemoverDepth), 0.0f));
    o.AddComponent<BoxCollider2D>().SetSize(Vector2(kRemoverWidth, 1.0f));
}

void BombButton(GameObject& item) {
    auto* button = item.GetComponent<Button>();
    if (!button) {
        // A display laid out without its own button: one in the bottom-left corner.
        auto& rect = RectTransform::Of(item);
        rect.SetAnchors(Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
        rect.SetSizeDelta(Vector2(kButtonSize, kButtonSize));
        rect.SetAnchoredPosition(Vector2(kButtonInset, kButtonInset));
        item.AddComponent<Image>("bomb button");
        button = &item.AddComponent<Button>();
    }
    // One press, one bomb: the button hides until the next bomb item is taken.
    button->onClick.AddListener([&item] {
        item.SetActive(false);
        if (Done_GameController* c = Done_GameController::Current) c->DestroyByNewAtomBoom();
    });
}

}  // namespace

void PickupScene::Build(World& world, Done_GameController& c) {
    GameObject& root = Node(world, "Pickups", nullptr);
    CoinLayers();
    CoinRemover(world, root.transform());

    // The collector rides on the shield, which is up exactly while the ship's own colliders are off.
    if (Done_DestroyByContact1* contact = c.doneDestroyByContactPlayer.get(); contact && contact->battu) {
        auto& collector = contact->battu->AddComponent<battu>();
        collector.gameController = &c;
        collector.player = c.player;
        collector.eat = contact->eat;
        collector.Gem = contact->Gem;
    }

    if (FormParameterCampaign* display = c.formParameterCampaign.get(); display && display->newTenlua)
        BombButton(*display->newTenlua);
}

}  // namespace scene
