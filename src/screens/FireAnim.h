#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Shoot_Player1_1;
class Shoot_Player2;
class Shoot_Player3;
class ShootPlayer3_1;
class Shoot_Player5;
class Shoot_Player6;
class Shoot_Player7;
class Turn_Off_Fire;
class UIcontroler;

// The hangar's weapon preview: the shown fighter's weapon steps through its bullet levels,
// one a second, over and over; the other six stay quiet.
class FireAnim : public platform::Behaviour<FireAnim> {
public:
    static constexpr int kTopLevel = 13;

    bool isShopFighter = true;  // the fighter hangar; false in the transformer hangar
    platform::Ref<Shoot_Player1_1> type0;
    platform::Ref<Shoot_Player2> type1;
    platform::Ref<Shoot_Player3> type2;
    platform::Ref<ShootPlayer3_1> type3;
    platform::Ref<Shoot_Player5> type4;
    platform::Ref<Shoot_Player6> type5;
    platform::Ref<Shoot_Player7> type6;
    platform::Ref<UIcontroler> UI;
    platform::RoutineHandle a;
    std::array<::Turn_Off_Fire*, 7> TurnOf{};
    // The fighter whose weapon the preview drives, -1 while none.
    int fighter = -1;

    void OnActivate() override;
    void OnDeactivate() override { Turn_Off_Fire(); }

    void FireNow(int type);
    void Turn_Off_Fire();

private:
    void Fill();
    platform::Routine Cong(int type);
};
