#include "screens/OnDiableLoad.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "screens/FormMenuHome.h"

void OnDiableLoad::ResetFirst() {
    Done_GameController* c = Done_GameController::Current;
    if (!c) {
        platform::Log::Error("Start-up: no battle controller; the game cannot open its home screen");
        return;
    }
    if (FormMenuHome* home = c->formMenuHome) {
        if (platform::Transform* parent = home->transform().parent()) parent->gameObject().SetActive(true);
        home->Open();
    }
    c->Default_State();
}
