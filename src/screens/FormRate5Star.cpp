/*
 * Takes the star answer of the rating prompt, asks for the store review at five stars and shows
 * thanks for fewer. RateAddCoins closes the screen for both answers, and its delay also tells them
 * apart: 0 for five stars, 1 second for the rest.
 */
#include "screens/FormRate5Star.h"

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/FormEarnGift.h"
#include "services/FB_Controller.h"

using namespace platform;

namespace {

void AskReview() {
    if (FB_Controller* fb = FB_Controller::Current) fb->Rate();
}

}  // namespace

void FormRate5Star::AgreeRate5Star(int stars) {
    if (stars > 0 && YellowStarParent) {
        Transform& row = YellowStarParent->transform();
        // Three stars light children 0 to 2; the childCount test guards against a shorter row.
        for (int i = 0; i < stars && i < row.childCount(); ++i) row.GetChild(i)->gameObject().SetActive(true);
    }
    if (stars >= 5) {
        StartRoutine(RateAddCoins(0.0f));
        AskReview();
    } else {
        StartRoutine(RateAddCoins(1.0f));
    }
    Store::SetInt("darate", 1);
}

void FormRate5Star::DaRate() {
    AskReview();
    Store::SetInt("darate", 1);
}

void FormRate5Star::Close() {
    if (controller) {
        controller->PlaySound(controller->click);
        controller->BeGinCounttoRate();
    }
    FormBase::Close();
}

Routine FormRate5Star::RateAddCoins(float t) {
    if (t > 0.0f)
        co_await Seconds(t);
    else
        co_await NextFrame();
    // The base Close is called on purpose: this class's own Close would click and start the count
    // towards another prompt.
    FormBase::Close();
    Store::SetInt("darate", 1);
    // Five stars end here, without the thanks panel.
    if (t == 0.0f) co_return;
    Done_GameController* c = Done_GameController::Current;
    FormEarnGift* gift = c ? c->formEarnGift.get() : nullptr;
    if (!gift || !gift->PanelBuySuccess) co_return;
    gift->PanelBuySuccess->SetActive(true);
    if (Transform* line = gift->PanelBuySuccess->transform().Find("TextCoin"))
        if (c->language) c->language->Set(line->gameObject().GetComponent<Text>(), c->language->thankForYourFeedBack);
}
