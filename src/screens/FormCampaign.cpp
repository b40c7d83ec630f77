/*
 * Opens the campaign map, which is repainted a frame later, and on closing hands over to the home
 * screen with a click sound.
 */
#include "screens/FormCampaign.h"

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormMenuHome.h"

using namespace platform;

void FormCampaign::Open() {
    FormBase::Open();
    StartRoutine(PaintNextFrame());
    if (darkChoiceLevel) darkChoiceLevel->SetActive(false);
}

Routine FormCampaign::PaintNextFrame() {
    co_await NextFrame();
    if (formChosenLevel) formChosenLevel->Mokhoa();
}

void FormCampaign::Close() {
    FormBase::Close();
    // With no controller the screen still closes, but home is not reopened.
    if (!controller) return;
    if (FormMenuHome* home = controller->formMenuHome) {
        if (Transform* parent = home->transform().parent()) parent->gameObject().SetActive(true);
        home->Open();
    }
    controller->PlaySound(controller->click);
}
