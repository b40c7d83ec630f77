/*
 * Spins the first grandchild of this object, then hands over from the campaign screen to the shop
 * once the tween completes.
 */
#include "screens/controler_spin_levelmap.h"

#include "battle/Done_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "screens/FormCampaign.h"
#include "screens/FormMiniShop.h"
#include "screens/UIcontroler.h"

using namespace platform;

void controler_spin_levelmap::Open() {
    if (transform().childCount() == 0 || transform().GetChild(0)->childCount() == 0) return;
    Transform& effect = *transform().GetChild(0)->GetChild(0);
    // Starts each spin from zero, whatever angle the last one left.
    effect.SetLocalRotation(Quaternion::identity());
    effect.gameObject().SetActive(true);
    Ref<GameObject> shown = &effect.gameObject();
    // 720 degrees is the same orientation as 0, so the mode must allow turns beyond 360 for
    // anything to move.
    Tweens::LocalRotate(effect, Vector3(0.0f, 0.0f, 720.0f), kSpinSeconds, RotateMode::FastBeyond360)
        .OnComplete([shown] {
            if (shown) shown->SetActive(false);
            Done_GameController* c = Done_GameController::Current;
            if (!c) return;
            if (c->UIcontrol && c->UIcontrol->formMiniShop) c->UIcontrol->formMiniShop->Open();
            if (c->formCampaign) c->formCampaign->gameObject().SetActive(false);
        });
}
