/*
 * Leads from a popup to the daily challenge or to the card draw, closing the popup and the hangar
 * forms as it goes. Both click handlers do nothing without a controller, and both open the new
 * form before LeaveHangar closes the old ones.
 */
#include "progression/FormBuyMoreCardTransformer.h"

#include <string>

#include "battle/Done_GameController.h"
#include "foundation/LocalizationManager.h"
#include "platform/store/Store.h"
#include "progression/FormCardTransform.h"
#include "progression/FormFighter.h"
#include "progression/FormTranformer.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormMenuHome.h"
#include "screens/FormNotification.h"
#include "screens/UIcontroler.h"

using namespace platform;

FormBuyMoreCardTransformer::FormBuyMoreCardTransformer() {
    isDelayClose = true;
    strBack = "default";
}

void FormBuyMoreCardTransformer::Open() { FormBase::Open(); }

void FormBuyMoreCardTransformer::Close() {
    FormBase::Close();
    if (controller) controller->PlaySound(controller->click);
}

namespace {

// The screens left behind for another one: the transformers, the hangar and home.
void LeaveHangar(Done_GameController& c) {
    UIcontroler* ui = c.UIcontrol.get();
    if (ui && ui->formTranformer) ui->formTranformer->Close();
    if (ui && ui->formFighter) ui->formFighter->Close();
    if (c.formMenuHome) c.formMenuHome->Close();
}

}  // namespace

void FormBuyMoreCardTransformer::ClickDailyChallenger() {
    Done_GameController* c = controller.get();
    if (!c) return;
    // Both numbers come from the store, and equality is enough: with a threshold of 8, level 8
    // enters while level 7 gets the lock notice and the popup stays open.
    if (Store::GetInt("level_name") >= Store::GetInt("LvShowDailyChallenger")) {
        // The base Close is called because this class's own Close also plays the click, which
        // would then sound twice.
        FormBase::Close();
        c->PlaySound(c->click);
        if (c->formDailyChalenger) c->formDailyChalenger->Open();
        LeaveHangar(*c);
    } else if (FormNotification* note = c->formNotification.get()) {
        const LocalizationManager* texts = LocalizationManager::instance;
        note->SetText(texts ? texts->GetLocalizedValue("LockModeRaidBoss") : std::string("LockModeRaidBoss"));
        note->Open();
    }
}

void FormBuyMoreCardTransformer::ClickCardTransformer() {
    Done_GameController* c = controller.get();
    if (!c) return;
    FormBase::Close();
    c->PlaySound(c->click);
    if (c->formCardTransform) c->formCardTransform->Open();
    LeaveHangar(*c);
    UIcontroler* ui = c->UIcontrol.get();
    // The fighter background is switched off separately, after the fighter form has been told to
    // close; the daily challenge route leaves it alone.
    if (ui && ui->formFighter && ui->formFighter->BackGroundFighter) ui->formFighter->BackGroundFighter->SetActive(false);
}
