/*
 * Hides the buttons at creation, then lets a routine show one list entry per frame after
 * activation.
 */
#include "screens/TransfomerMainMenu.h"

#include "platform/core/GameObject.h"

using namespace platform;

void TransfomerMainMenu::OnCreate() { HideAll(); }

void TransfomerMainMenu::OnActivate() {
    if (IsEnable) StartRoutine(ON_OFF(true));
}

void TransfomerMainMenu::OnDeactivate() {
    if (isDisAble) HideAll();
}

Routine TransfomerMainMenu::ON_OFF(bool onOff) {
    for (size_t k = 0; k < btn.size(); ++k) {
        // The wait comes before the null check, so an empty entry still takes up its frame.
        co_await NextFrame();
        if (btn[k]) btn[k]->SetActive(onOff);
    }
}

void TransfomerMainMenu::HideAll() {
    for (const auto& o : btn) {
        if (o) o->SetActive(false);
    }
}
