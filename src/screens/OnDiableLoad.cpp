/*
 * Opens the home screen one frame after start-up, using the assigned controller or else the
 * current one, and then begins the first-run check.
 */
#include "screens/OnDiableLoad.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FirstPlay.h"
#include "screens/FormMenuHome.h"

platform::Routine OnDiableLoad::AfterStartUp() {
    co_await platform::NextFrame();
    ResetFirst();
}

void OnDiableLoad::ResetFirst() {
    Done_GameController* c = controler ? controler.get() : Done_GameController::Current;
    if (!c) {
        platform::Log::Error("Start-up: no battle controller; the game cannot open its home screen");
        // Without a controller the first-run check does not begin either.
        return;
    }
    if (watchtoEarnCoins* timed = c->watchToEarnCoin) {
        timed->SetText();
        timed->CapNhat();
    }
    if (FormMenuHome* home = c->formMenuHome) {
        // An object under an inactive parent stays hidden, so the parent is switched on before
        // home opens.
        if (platform::Transform* parent = home->transform().parent()) parent->gameObject().SetActive(true);
        home->Open();
    }
    c->Default_State();
    if (first) first->Begin();
}
