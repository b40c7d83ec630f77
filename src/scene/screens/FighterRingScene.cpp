/*
 * Adds the turning ring of fighter pictures to the fighter hangar and completes the setup of both
 * weapon previews. Build puts one picture per fighter under a ring object, hands the ring to a
 * SetPositon component and lets the hangar's arrows and mini pictures turn it too. HangarScene
 * fills in the fireanim, Next, Previous and typeplayer_mini it reads, so HangarScene::Build has to
 * run first; parts that are still empty are passed over.
 */
#include "scene/screens/FighterRingScene.h"

#include <array>
#include <functional>
#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/ControlSkin.h"
#include "progression/FormFighter.h"
#include "progression/FormTranformer.h"
#include "progression/SetSkin.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FireAnim.h"
#include "screens/SetPositon.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

constexpr int kPlaces = ControlSkin::kFighters;
// Inside the stage: the places at the top pass under the fighter's name, not over it.
constexpr float kRadius = 200.0f;


// Adds a listener beside those the button already has. A null button, or an object without a
// Button, is passed over.
void Bind(GameObject* button, std::function<void()> after) {
    if (Button* b = button ? button->GetComponent<Button>() : nullptr) b->onClick.AddListener(std::move(after));
}

}  // namespace

void FighterRingScene::Build(World& world, Done_GameController& c) {
    UIcontroler* ui = c.UIcontrol.get();
    FormFighter* hangar = ui ? ui->formFighter.get() : nullptr;
    if (!hangar) {
        Log::Error("Fighter ring: the scene has no fighter hangar; no ring");
        return;
    }
    if (hangar->fireanim) {
        hangar->fireanim->UI = ui;
        hangar->fireanim->isShopFighter = true;
    }
    if (FormTranformer* transformers = ui->formTranformer.get(); transformers && transformers->fireanim) {
        transformers->fireanim->UI = ui;
        transformers->fireanim->isShopFighter = false;
    }

    // The ring circles the stage's model; its front place, at the left, is the fighter on show.
    GameObject& stand = CentredRect(world, "RingStand", hangar->gameObject(), {0, 420}, {10, 10});
    GameObject& ringObject = CentredRect(world, "Ring", stand, {0, 0}, {10, 10});
    // Switched off until the components below have their fields, then on again, so that activation
    // finds the ring complete.
    ringObject.SetActive(false);
    for (int i = 0; i < kPlaces; ++i) {
        // The places all start at the same point, kRadius to the right of the centre; this loop
        // does not spread them round the circle.
        GameObject& place = CentredRect(world, "Place" + std::to_string(i), ringObject, {kRadius, 0}, {10, 10});
        GameObject& picture = CentredRect(world, "Picture", place, {0, 0}, {100, 100});
        Image& image = picture.AddComponent<Image>();
        image.sprite = kFighterSprites[static_cast<size_t>(i)];
        image.SetColor(Color(1, 1, 1, 0.8f));
        auto& look = picture.AddComponent<SetSkin>();
        look.loaimaybay = i;
        look.namePlayerPreftMoi = ControlSkin::WearKey(i);
        look.isAnh = true;
        look.anhmacdinh = kFighterSprites[static_cast<size_t>(i)];
        look.anhskin = std::string(kFighterSprites[static_cast<size_t>(i)]) + " skin";
        look.myimage = &image;
    }
    SetPositon& ring = ringObject.AddComponent<SetPositon>();
    ring.ui = ui;
    ring.scale1 = 1.0f;
    ring.scale2 = 0.7f;
    ring.scale3 = 0.5f;
    // Behind the skins panel the fighter on show must not change.
    if (ControlSkin::controlSkin) ring.wait = ControlSkin::controlSkin->skin;
    ringObject.SetActive(true);

    // The hangar's own arrows and mini row turn the ring too, so that it stays in step.
    const Ref<SetPositon> self(&ring);
    const Ref<FormFighter> shown(hangar);
    Bind(hangar->Next.get(), [self] {
        if (self) self->CungChieu();
    });
    Bind(hangar->Previous.get(), [self] {
        if (self) self->NguocChieu();
    });
    for (const Ref<GameObject>& mini : hangar->typeplayer_mini)
        Bind(mini.get(), [self, shown] {
            // Turns one step at a time until the ring's mid equals the fighter the hangar shows.
            // The hangar's own listener on the picture, which calls ChosenPlayer, has to have run
            // by then. The cap of kPlaces turns, a full round, ends the loop when nothing matches.
            for (int turns = 0; self && shown && self->mid != shown->showing_player && turns < kPlaces; ++turns)
                self->CungChieu();
        });
}

}  // namespace scene
