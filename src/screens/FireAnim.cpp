/*
 * Plays one weapon through its levels while the others are off. Activation takes the fighter from
 * the form that isShopFighter selects and passes it to FireNow, which silences everything before
 * it starts Cong; the handle in a lets the next switch stop that routine.
 */
#include "screens/FireAnim.h"

#include "progression/FormFighter.h"
#include "progression/FormTranformer.h"
#include "screens/UIcontroler.h"
#include "weapons/ShootPlayer3_1.h"
#include "weapons/Shoot_Player1_1.h"
#include "weapons/Shoot_Player2.h"
#include "weapons/Shoot_Player3.h"
#include "weapons/Shoot_Player5.h"
#include "weapons/Shoot_Player6.h"
#include "weapons/Shoot_Player7.h"

using namespace platform;

void FireAnim::OnActivate() {
    int shown = 0;
    if (UI) {
        if (isShopFighter && UI->formFighter)
            shown = UI->formFighter->showing_player;
        else if (!isShopFighter && UI->formTranformer)
            shown = UI->formTranformer->showing_player;
    }
    FireNow(shown);
}

// The raw pointers do not follow later changes of the fields, hence a refill before each use.
void FireAnim::Fill() {
    TurnOf = {type0.get(), type1.get(), type2.get(), type3.get(), type4.get(), type5.get(), type6.get()};
}

void FireAnim::Turn_Off_Fire() {
    Fill();
    for (::Turn_Off_Fire* weapon : TurnOf)
        if (weapon) weapon->TurnOffFire();
    if (type2 && type2->loesang) type2->loesang->SetActive(false);
    if (a) StopRoutine(a);
    a = {};
    fighter = -1;
}

void FireAnim::FireNow(int type) {
    Turn_Off_Fire();
    // Tested after the shutdown, so a type out of range leaves all weapons off and fighter at -1.
    if (type < 0 || type >= static_cast<int>(TurnOf.size())) return;
    fighter = type;
    // Shown again later, the hangar's activation restarts it.
    if (!gameObject().activeInHierarchy()) return;
    a = StartRoutine(Cong(type));
}

Routine FireAnim::Cong(int type) {
    int k = 0;
    Fill();
    if (::Turn_Off_Fire* weapon = TurnOf[static_cast<size_t>(type)]) weapon->congdan(0);
    co_await Seconds(1.0);
    for (;;) {
        // Level 13 lasts two seconds; the next round begins at 1, as k is raised before the call.
        if (k == kTopLevel) {
            co_await Seconds(1.0);
            k = 0;
        }
        ++k;
        Fill();
        if (::Turn_Off_Fire* weapon = TurnOf[static_cast<size_t>(type)]) weapon->congdan(k);
        co_await Seconds(1.0);
    }
}
