/*
 * Stores the steering choice and applies it to the ship and the two indicator objects. SetMove
 * writes "isTouch" first, because ControlSetUp reads it back from the store.
 */
#include "screens/FormSetup.h"

#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "platform/store/Store.h"

using namespace platform;

void FormSetup::SetMove(bool a) {
    if (Done_GameController* c = controller ? controller.get() : Done_GameController::Current) c->PlaySound(c->click);
    Store::SetInt("isTouch", a ? 1 : 0);
    ControlSetUp();
}

void FormSetup::ControlSetUp() {
    // A choice never stored reads as 0, which means drag steering.
    const bool touchSteering = Store::GetInt("isTouch") != 0;
    if (touch) touch->SetActive(!touchSteering);
    if (drag) drag->SetActive(touchSteering);
    if (player) player->ismove = touchSteering;
}
